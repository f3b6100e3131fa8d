/*
 * Decides which running item a saved layout entry stands for. `observe` replaces the list of
 * running items and sets `m_issue` when it can't be relied on; then `bind` throws, `suggestions`
 * is empty and `resolve` answers `Unavailable`. Otherwise `resolve` tries a link made with `bind`,
 * then a block set by `clear`, then the automatic match. Known and retired runtime ids are kept
 * across observations, to notice an id that changes hands.
 */
#include <PellmoraCore/Binding/SessionBindingModel.h>

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Layout/IdentityMatcher.h>
#include <PellmoraCore/Layout/LaunchToken.h>

#include <algorithm>

namespace Pellmora {
namespace {

using namespace SessionBindingResolutions;
using Issue = SessionObservationIssue;

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool hasUsableNames(const auto& subject)
{
    // A missing stable identifier is fine, a blank one is not.
    return !isBlank(subject.bundleIdentifier)
           && !(subject.stableItemIdentifier && isBlank(*subject.stableItemIdentifier));
}

template <typename Element>
QSet<QUuid> idsOf(const QList<Element>& elements, QUuid Element::* id)
{
    QSet<QUuid> ids;
    for (const Element& element : elements)
        ids.insert(element.*id);
    return ids;
}

bool validRuntime(const ObservedItem& item)
{
    return item.processID >= 1 && validLaunchToken(item.processLaunchID) && hasUsableNames(item);
}

bool validRegistered(const QList<ItemIdentity>& registered)
{
    return idsOf(registered, &ItemIdentity::logicalID).size() == registered.size()
           && std::ranges::all_of(registered, hasUsableNames<ItemIdentity>);
}

bool isSameInstance(const ObservedItem& a, const ObservedItem& b)
{
    // The stable identifier is left out, so an item that gains one later is still the same
    // instance.
    return a.runtimeID == b.runtimeID && a.processID == b.processID && a.processLaunchID == b.processLaunchID
           && a.bundleIdentifier == b.bundleIdentifier;
}

bool contradicts(const ObservedItem& item, const ItemIdentity& identity)
{
    return item.stableItemIdentifier && identity.stableItemIdentifier
           && item.stableItemIdentifier != identity.stableItemIdentifier;
}

} // namespace

std::optional<ObservedItem> SessionBindingResolution::observed() const
{
    const auto* bound = std::get_if<Bound>(this);
    return bound ? std::optional(bound->item) : std::nullopt;
}

bool SessionBindingModel::observe(const QList<ObservedItem>& items, Coverage coverage, std::uint64_t generation)
{
    // Generations must rise: after 7, another 7 or a 6 changes nothing. This also holds after
    // `suspend`, which keeps the generation.
    if (m_generation && generation <= *m_generation)
        return false;
    m_generation = generation;
    m_observations = items;
    // Of three items with one unusable, two go on without an issue; `invalidRuntimeIdentity` is
    // for the case that none is left.
    m_observations.removeIf(std::not_fn(validRuntime));

    // Comes first because it must run on every accepted observation, whatever else is wrong. An id
    // shared by two processes is caught here already; the duplicate check below finds repeats of
    // one instance.
    if (!trackInstances())
        m_issue = Issue::runtimeIdentityChanged;
    else if (idsOf(m_observations, &ObservedItem::runtimeID).size() < m_observations.size())
        m_issue = Issue::duplicateRuntimeIdentity;
    else if (m_observations.isEmpty() && !items.isEmpty())
        m_issue = Issue::invalidRuntimeIdentity;
    else if (coverage == Coverage::partial)
        m_issue = Issue::incomplete;
    else
        m_issue.reset();

    // Only a complete observation without an issue shows that an absent item is gone. `items` is
    // the unfiltered list, so an item dropped as unusable still counts as present.
    if (coverage == Coverage::complete && !m_issue)
        retireAllBut(items);
    return true;
}

bool SessionBindingModel::observe(const QList<ObservedItem>& items, bool complete, std::uint64_t generation)
{
    return observe(items, complete ? Coverage::complete : Coverage::partial, generation);
}

/// False when a runtime id came back after it had gone, or now belongs to another process.
bool SessionBindingModel::trackInstances()
{
    bool isConsistent = true;
    for (const ObservedItem& item : std::as_const(m_observations)) {
        if (!m_retiredRuntimeIDs.contains(item.runtimeID)
            && isSameInstance(item, m_knownInstances.value(item.runtimeID, item))) {
            m_knownInstances.insert(item.runtimeID, item);
        } else {
            // Nothing here brings a retired id back, so a later observation with a usable item
            // under it gets the same issue. The loop goes on, so that the other items are tracked
            // too.
            m_knownInstances.remove(item.runtimeID);
            m_retiredRuntimeIDs.insert(item.runtimeID);
            isConsistent = false;
        }
    }
    return isConsistent;
}

void SessionBindingModel::retireAllBut(const QList<ObservedItem>& items)
{
    const QSet<QUuid> present = idsOf(items, &ObservedItem::runtimeID);
    for (const QUuid& runtimeID : m_knownInstances.keys()) {
        if (!present.contains(runtimeID)) {
            m_knownInstances.remove(runtimeID);
            m_retiredRuntimeIDs.insert(runtimeID);
        }
    }
}

void SessionBindingModel::suspend()
{
    // Links, suppressions and the history of runtime ids stay, so they count again after the next
    // observation.
    m_observations.clear();
    m_issue = Issue::notObserved;
}

void SessionBindingModel::invalidate()
{
    suspend();
    // The generation and the history of runtime ids survive even this, so a retired id stays
    // retired.
    m_explicitBindings.clear();
    m_suppressedAutomaticBindings.clear();
}

void SessionBindingModel::bind(const QUuid& logicalID, const QUuid& runtimeID, const QList<ItemIdentity>& registered,
                               std::uint64_t expectedGeneration)
{
    using Kind = SessionBindingError::Kind;

    // All checks come before the first change, so a refused link leaves the model as it was.
    if (!validRegistered(registered))
        throw SessionBindingError::observationUnavailable(Issue::invalidRegisteredIdentities);
    const auto identity = std::ranges::find(registered, logicalID, &ItemIdentity::logicalID);
    if (identity == registered.end())
        throw SessionBindingError(Kind::unknownLogicalID);
    if (m_issue)
        throw SessionBindingError::observationUnavailable(*m_issue);
    // The caller chose from the observation of `expectedGeneration`. If that was 5 and 6 has come
    // in since, the choice is refused even when the item is still there.
    if (m_generation != expectedGeneration)
        throw SessionBindingError(Kind::staleGeneration);
    const ObservedItem* item = findObserved(runtimeID);
    if (!item)
        throw SessionBindingError(Kind::runtimeMissing);
    if (item->bundleIdentifier != identity->bundleIdentifier)
        throw SessionBindingError(Kind::bundleMismatch);
    if (contradicts(*item, *identity))
        throw SessionBindingError(Kind::stableIdentifierMismatch);
    // Other entries can hold the item through a link or an automatic match. The entry itself is
    // left out, so it can be linked again.
    if (const auto holder = owner(*item, logicalID, registered))
        throw SessionBindingError::runtimeAlreadyBound(*holder);

    // Keeps both as they are now: the identity shows later whether the entry has changed, the item
    // which process the link was meant for.
    m_explicitBindings.insert(logicalID, {*identity, *item});
    m_suppressedAutomaticBindings.remove(logicalID);
}

void SessionBindingModel::clear(const QUuid& logicalID)
{
    m_explicitBindings.remove(logicalID);
    // Without this the automatic match could attach the same item again. It holds until `bind`
    // succeeds for this entry or `invalidate` is called.
    m_suppressedAutomaticBindings.insert(logicalID);
}

SessionBindingResolution SessionBindingModel::resolve(const ItemIdentity& identity,
                                                      const QList<ItemIdentity>& registered) const
{
    if (!validRegistered(registered) || !registered.contains(identity))
        return Unavailable{Issue::invalidRegisteredIdentities};
    return resolveRegistered(identity, registered);
}

QList<SessionBindingResolution> SessionBindingModel::resolve(const std::vector<LayoutEntry>& entries) const
{
    QList<ItemIdentity> registered;
    for (const LayoutEntry& entry : entries)
        registered.append(entry.identity);
    // One bad entry spoils the answers for all, but there is still one answer per entry.
    if (!validRegistered(registered))
        return QList<SessionBindingResolution>(registered.size(), Unavailable{Issue::invalidRegisteredIdentities});

    QList<SessionBindingResolution> resolutions;
    for (const ItemIdentity& identity : std::as_const(registered))
        resolutions.append(resolveRegistered(identity, registered));
    return resolutions;
}

QList<ObservedItem> SessionBindingModel::suggestions(const ItemIdentity& identity,
                                                     const QList<ItemIdentity>& registered) const
{
    if (m_issue || !validRegistered(registered) || !registered.contains(identity))
        return {};
    QList<ObservedItem> items;
    for (const ObservedItem& item : m_observations) {
        // The same tests of application, stable identifier and owner as in `bind`, so a suggestion
        // can be linked as long as the generation stands.
        if (item.bundleIdentifier == identity.bundleIdentifier && !contradicts(item, identity)
            && !owner(item, identity.logicalID, registered))
            items.append(item);
    }
    return items;
}

const ObservedItem* SessionBindingModel::findObserved(const QUuid& runtimeID) const
{
    const auto item = std::ranges::find(m_observations, runtimeID, &ObservedItem::runtimeID);
    // Points into `m_observations`, so it lasts only until the list next changes.
    return item != m_observations.end() ? &*item : nullptr;
}

const SessionBindingModel::ExplicitBinding* SessionBindingModel::explicitBinding(const ItemIdentity& identity) const
{
    const auto binding = m_explicitBindings.constFind(identity.logicalID);
    // A link made for an entry that has since become another one under the same id stays stored
    // but no longer counts.
    return binding != m_explicitBindings.cend() && binding->identity.isSameEntry(identity) ? &*binding : nullptr;
}

/// An entry with nothing to be matched by keeps its link when the item goes, rather than guess at another item.
bool SessionBindingModel::explicitBindingApplies(const ItemIdentity& identity) const
{
    const ExplicitBinding* binding = explicitBinding(identity);
    return binding && (findObserved(binding->item.runtimeID) || (!identity.stableItemIdentifier && !identity.itemKey));
}

std::optional<QUuid> SessionBindingModel::explicitOwner(const ObservedItem& item, const QUuid& excluding,
                                                        const QList<ItemIdentity>& registered) const
{
    for (const ItemIdentity& identity : registered) {
        const ExplicitBinding* binding = explicitBinding(identity);
        // Compares the instance rather than the runtime id alone, so a link to another process
        // doesn't hold this item.
        if (binding && identity.logicalID != excluding && isSameInstance(binding->item, item))
            return identity.logicalID;
    }
    return std::nullopt;
}

std::optional<QUuid> SessionBindingModel::owner(const ObservedItem& item, const QUuid& excluding,
                                                const QList<ItemIdentity>& registered) const
{
    if (const auto linked = explicitOwner(item, excluding, registered))
        return linked;
    for (const ItemIdentity& identity : registered) {
        // An entry that is suppressed or has its own link gets no automatic match in
        // `resolveRegistered` either, so it can't be a holder here.
        if (identity.logicalID == excluding || identity.bundleIdentifier != item.bundleIdentifier
            || m_suppressedAutomaticBindings.contains(identity.logicalID) || explicitBindingApplies(identity))
            continue;
        const IdentityMatch match = IdentityMatcher::match(identity, m_observations, registered);
        const auto* matched = std::get_if<IdentityMatches::Matched>(&match);
        if (matched && matched->item.runtimeID == item.runtimeID)
            return identity.logicalID;
    }
    return std::nullopt;
}

SessionBindingResolution SessionBindingModel::resolveRegistered(const ItemIdentity& identity,
                                                                const QList<ItemIdentity>& registered) const
{
    if (m_issue)
        return Unavailable{*m_issue};
    if (explicitBindingApplies(identity))
        return resolveExplicitly(identity, registered);
    if (m_suppressedAutomaticBindings.contains(identity.logicalID))
        return Unbound{};
    return resolveAutomatically(identity, registered);
}

SessionBindingResolution SessionBindingModel::resolveExplicitly(const ItemIdentity& identity,
                                                                const QList<ItemIdentity>& registered) const
{
    // Callers must have checked `explicitBindingApplies`, since `explicitBinding` can return null.
    const ObservedItem& linked = explicitBinding(identity)->item;
    const ObservedItem* item = findObserved(linked.runtimeID);
    // Reached only by entries with neither a stable identifier nor an item key; for others the
    // link stops applying when the item goes.
    if (!item)
        return Missing{};
    if (!isSameInstance(*item, linked))
        return Unavailable{Issue::runtimeIdentityChanged};
    // The item may have shown its stable identifier only after it was linked.
    if (contradicts(*item, identity))
        return Ambiguous{};
    // `bind` looks only at the entries it was given, so two links to one instance can still meet
    // here.
    if (const auto holder = explicitOwner(*item, identity.logicalID, registered))
        return Conflict{*holder};
    return Bound{*item, SessionBindingSource::confirmed};
}

SessionBindingResolution SessionBindingModel::resolveAutomatically(const ItemIdentity& identity,
                                                                   const QList<ItemIdentity>& registered) const
{
    const IdentityMatch match = IdentityMatcher::match(identity, m_observations, registered);
    if (const auto* matched = std::get_if<IdentityMatches::Matched>(&match)) {
        // A link beats an automatic match: the entry that merely matches gets the conflict, and
        // the linked one keeps its claim.
        if (const auto holder = explicitOwner(matched->item, identity.logicalID, registered))
            return Conflict{*holder};
        return Bound{matched->item, SessionBindingSource::automatic};
    }
    if (std::holds_alternative<IdentityMatches::Missing>(match))
        return Missing{};
    // Several entries claim the application's only item: that takes a link, not a choice among items.
    if (!identity.stableItemIdentifier
        && std::ranges::count(m_observations, identity.bundleIdentifier, &ObservedItem::bundleIdentifier) == 1)
        return Unbound{};
    // One case is an entry without a stable identifier whose unclear match leaves three items of
    // its application; with a single item the answer above is `Unbound`.
    return Ambiguous{};
}

} // namespace Pellmora
