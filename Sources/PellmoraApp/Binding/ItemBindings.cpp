/*
 * Joins saved entries, known by logical ids, to the items found in the menu bar, known by run-time
 * ids. Each observation is given item keys and handed to `m_session`, which does the matching; the
 * queries then resolve the draft's entries against that session. `m_displayBindings` and
 * `m_itemKeys` are kept beside it, so that the last usable state survives an observation that is
 * rejected or partial. The user's choices and the entries about to be saved enter the same session
 * through `bind`, `adopt` and `unbind`.
 */
#include <PellmoraApp/Binding/ItemBindings.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Presets/PresetCommands.h>
#include <PellmoraApp/Preview/PreviewSample.h>
#include <PellmoraCore/Layout/ItemKey.h>
#include <PellmoraCore/Localization/L10n.h>

#include <algorithm>

namespace Pellmora {

namespace {

QList<ItemIdentity> identities(const std::vector<LayoutEntry>& entries)
{
    QList<ItemIdentity> registered;
    registered.reserve(std::ssize(entries));
    std::ranges::transform(entries, std::back_inserter(registered), &LayoutEntry::identity);
    return registered;
}

// All items go into one call, because the keys are worked out for the whole list. An item without
// a frame is entered with a left edge of 0.
QHash<QUuid, QString> keysOf(const QList<DiscoveredItem>& items)
{
    std::vector<ItemKey::Source> sources;
    for (const DiscoveredItem& item : items) {
        sources.push_back(
            {item.id, item.bundleIdentifier, item.accessibilityIdentifier, item.frame.value_or(QRectF()).left()});
    }
    return ItemKey::keys(std::move(sources));
}

ObservedItem keyed(const DiscoveredItem& item, const QHash<QUuid, QString>& keys)
{
    ObservedItem observed = item.observed();
    if (const auto key = keys.find(item.id); key != keys.end())
        observed.itemKey = *key;
    return observed;
}

ItemPresentation presentationOf(const DiscoveredItem& item)
{
    return {item.title, item.application, u"app"_s};
}

} // namespace

ItemBindings::ItemBindings(Parts parts)
    : m_parts(parts)
    , m_presentations(PreviewSample::presentations())
{
}

std::optional<QString> ItemBindings::itemKey(const QUuid& runtimeID) const
{
    const auto key = m_itemKeys.find(runtimeID);
    return key != m_itemKeys.end() ? std::optional(*key) : std::nullopt;
}

ObservedItem ItemBindings::observed(const DiscoveredItem& item) const
{
    return keyed(item, m_itemKeys);
}

void ItemBindings::observe(const QList<DiscoveredItem>& items, bool complete, std::uint64_t revision)
{
    using Coverage = SessionBindingModel::Coverage;
    // Read before the session takes the observation, since afterwards the old bindings may no
    // longer be available.
    const auto previous = currentBindings();

    // The observations carry the new keys, although `m_itemKeys` still holds the old ones until
    // the session has accepted them.
    QHash<QUuid, QString> keys = keysOf(items);
    QList<ObservedItem> observations;
    for (const DiscoveredItem& item : items)
        observations.append(keyed(item, keys));

    // A complete read in which some application stayed silent is passed on as `answeredOnly`, so
    // the session can tell it from a full one. An incomplete read is `partial`, whoever answered.
    const auto answered = m_parts.discovery.unanswered().isEmpty() ? Coverage::complete : Coverage::answeredOnly;
    if (m_session.observe(observations, complete ? answered : Coverage::partial, revision) && complete)
        keepKeys(std::move(keys));

    // Falls back in steps: the bindings after this observation, those from just before it, and
    // finally what was on display already.
    m_displayBindings = currentBindings().value_or(previous.value_or(m_displayBindings));
    Q_EMIT changed();
}

/// The items of applications that didn't answer are still on display, and so keep their old keys.
void ItemBindings::keepKeys(QHash<QUuid, QString> keys)
{
    const auto silent = m_parts.discovery.unansweredProcessIDs();
    for (const DiscoveredItem& item : m_parts.discovery.displayItems()) {
        // A key from the new read takes precedence. The check on `m_itemKeys` matters because
        // `value` would return an empty string for an unknown id, and that would be stored as a
        // key.
        if (silent.contains(item.processID) && m_itemKeys.contains(item.id) && !keys.contains(item.id))
            keys.insert(item.id, m_itemKeys.value(item.id));
    }
    m_itemKeys = std::move(keys);
}

// The display bindings, keys and presentations stay as they are, so the items can still be shown.
void ItemBindings::suspend()
{
    m_session.suspend();
    Q_EMIT changed();
}

SessionBindingResolution ItemBindings::resolve(const LayoutEntry& entry) const
{
    return m_session.resolve(entry.identity, identities(m_parts.document.draft().entries));
}

std::optional<ItemBindings::Bindings> ItemBindings::currentBindings() const
{
    if (!m_session.isReady())
        return std::nullopt;
    const auto& entries = m_parts.document.draft().entries;
    Bindings bindings;
    // Runs in step with the resolutions, which relies on the session returning one for each entry
    // and in the same order. Where a logical id occurs twice, the first entry that resolves to an
    // item wins.
    auto entry = entries.begin();
    for (const SessionBindingResolution& resolution : m_session.resolve(entries)) {
        const QUuid& logicalID = entry++->identity.logicalID;
        if (const auto item = resolution.observed(); item && !bindings.contains(logicalID))
            bindings.insert(logicalID, item->runtimeID);
    }
    return bindings;
}

// The order of the checks decides which reason the user sees. An empty result without an error
// means that the preset leaves nothing to arrange; with an error, arranging isn't possible now.
SectionBinding ItemBindings::sectionBinding() const
{
    const DiscoveryModel& discovery = m_parts.discovery;
    const auto& saved = m_parts.document.draft().entries;
    if (saved.empty())
        return {.error = L10n::translate(u"请先读取实际项目并加入布局。"_s)};
    if (!discovery.observationComplete())
        return {.error = L10n::translate(u"请等待菜单栏读取完成后再整理。"_s)};

    QSet<QString> silentBundles;
    for (const RunningApplication& application : discovery.unanswered())
        silentBundles.insert(application.bundleIdentifier);

    // Only a preset can leave nothing of the saved layout, and then there is nothing to do.
    const std::vector<LayoutEntry> entries = m_parts.presets.arrangedEntries();
    if (entries.empty())
        return {};

    // Holds all saved entries, even when a preset arranges only some of them, so that matching
    // doesn't depend on the preset.
    const QList<ItemIdentity> registered = identities(saved);
    SectionBinding binding;
    QSet<QUuid> claimed;
    for (const LayoutEntry& entry : entries) {
        const SessionBindingResolution resolution = m_session.resolve(entry.identity, registered);
        const bool isMissing = std::holds_alternative<SessionBindingResolutions::Missing>(resolution);
        // An entry missing from an application that answered is passed over silently; if the
        // application was silent, the entry counts as skipped. Of five entries with one of each
        // kind, one whose item is already claimed and two that are bound to movable items, two are
        // assigned and `skipped` is 2.
        if (isMissing && !silentBundles.contains(entry.identity.bundleIdentifier))
            continue;

        const auto item = resolution.observed().and_then(std::bind_front(&ItemBindings::discovered, this));
        if (!item || claimed.contains(item->id)) {
            ++binding.skipped;
            continue;
        }
        // An item that can't be moved is claimed too, but is neither assigned nor counted as
        // skipped. If nothing else is bound, the result is the error below.
        claimed.insert(item->id);
        if (LayoutBoard::isMovable(*item))
            binding.assignments.append({observed(*item), entry.region});
    }

    if (binding.assignments.isEmpty())
        binding.error = L10n::translate(u"布局项目尚无本次运行的身份绑定，请重新读取并确认项目。"_s);
    return binding;
}

/// The one discovered item that is still exactly what was bound.
std::optional<DiscoveredItem> ItemBindings::discovered(const ObservedItem& item) const
{
    const auto& items = m_parts.discovery.items();
    // An id that occurs twice is as useless as one that is gone, because it doesn't say which item
    // to move.
    if (std::ranges::count(items, item.runtimeID, &DiscoveredItem::id) != 1)
        return std::nullopt;
    const DiscoveredItem& found = *std::ranges::find(items, item.runtimeID, &DiscoveredItem::id);
    // Compares the whole observation, with the key from `m_itemKeys`, so an item that has changed
    // since it was bound is not handed out.
    return observed(found) == item ? std::optional(found) : std::nullopt;
}

QList<DiscoveredItem> ItemBindings::bindingCandidates(const LayoutEntry& entry) const
{
    const auto suggested = m_session.suggestions(entry.identity, identities(m_parts.document.draft().entries));
    QList<DiscoveredItem> candidates = m_parts.discovery.items();
    // Filters the discovered items instead of converting the suggestions, so the candidates keep
    // the order of discovery.
    candidates.removeIf([&](const DiscoveredItem& item) {
        return std::ranges::find(suggested, item.id, &ObservedItem::runtimeID) == suggested.end();
    });
    return candidates;
}

void ItemBindings::bind(QUuid logicalID, QUuid runtimeID, std::uint64_t revision)
{
    if (!acceptsChoices())
        return;
    try {
        // The session is asked first. If it throws, presentations and display bindings are
        // untouched and only the error message changes.
        m_session.bind(logicalID, runtimeID, identities(m_parts.document.draft().entries), revision);
    } catch (const SessionBindingError& error) {
        m_parts.document.setErrorMessage(L10n::error(error));
        return;
    }
    const auto& items = m_parts.discovery.items();
    // The item may have left the discovered list by now. The entry then keeps its earlier
    // presentation, if it has one.
    if (const auto item = std::ranges::find(items, runtimeID, &DiscoveredItem::id); item != items.end())
        m_presentations.insert(logicalID, presentationOf(*item));
    m_displayBindings.insert(logicalID, runtimeID);
    m_parts.document.setErrorMessage(std::nullopt);
    m_parts.document.setMessage(L10n::translate(u"已关联当前项目，原分区与顺序保持不变。"_s));
    Q_EMIT changed();
}

void ItemBindings::clearBinding(QUuid logicalID)
{
    if (!acceptsChoices())
        return;
    // The presentation stays, so the entry can still be shown with its last title.
    unbind({logicalID});
    m_parts.document.setMessage(L10n::translate(u"已解除本次关联，保存的布局意图没有删除。"_s));
}

void ItemBindings::adopt(QUuid logicalID, const DiscoveredItem& item, const std::vector<LayoutEntry>& entries,
                         std::uint64_t revision)
{
    // Matches against the entries passed in, not the draft, because they are yet to be saved. A
    // throw leaves the other two maps unchanged. No signal is emitted here.
    m_session.bind(logicalID, item.id, identities(entries), revision);
    m_presentations.insert(logicalID, presentationOf(item));
    m_displayBindings.insert(logicalID, item.id);
}

void ItemBindings::unbind(const QList<QUuid>& logicalIDs)
{
    for (const QUuid& logicalID : logicalIDs) {
        m_session.clear(logicalID);
        m_displayBindings.remove(logicalID);
    }
    // Emitted once for the whole list, after the last id has been cleared.
    Q_EMIT changed();
}

bool ItemBindings::acceptsChoices() const
{
    return !m_parts.document.isPreview() && !m_parts.document.editingBlocked();
}

} // namespace Pellmora

#include "moc_ItemBindings.cpp"
