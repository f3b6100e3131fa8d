#include <PellmoraPlatform/Discovery/RuntimeRegistry.h>

#include <PellmoraCore/Layout/LaunchToken.h>

#include <algorithm>

namespace Pellmora {
namespace {

bool belongsTo(const DiscoveredItem& item, const RunningApplication& application)
{
    return item.processID == application.processID && item.launchToken == application.launchToken
           && item.bundleIdentifier == application.bundleIdentifier;
}

bool belongsToAny(const DiscoveredItem& item, const QList<RunningApplication>& applications)
{
    return std::ranges::any_of(applications, [&](const auto& application) { return belongsTo(item, application); });
}

bool hasValidIdentity(const DiscoveredItem& item)
{
    return item.processID >= 1 && validLaunchToken(item.launchToken) && !item.bundleIdentifier.isEmpty();
}

} // namespace

bool RuntimeRegistry::holdsEntries(const RunningApplication& application) const
{
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return belongsTo(entry.item, application); });
}

std::optional<RuntimeRegistry::Entry> RuntimeRegistry::eligibleEntry(const QUuid& id) const
{
    const auto entry = retainedEntry(id);
    return entry && entry->eligible ? entry : std::nullopt;
}

std::optional<RuntimeRegistry::Entry> RuntimeRegistry::retainedEntry(const QUuid& id) const
{
    const auto entry = m_entries.constFind(id);
    return entry != m_entries.cend() && hasValidIdentity(entry->item) ? std::optional(*entry) : std::nullopt;
}

void RuntimeRegistry::beginScan(const std::optional<QList<RunningApplication>>& runningApplications)
{
    m_priorEligibility = eligibility();
    m_seen.clear();
    if (runningApplications)
        m_entries.removeIf(
            [&](QHash<QUuid, Entry>::iterator entry) { return !belongsToAny(entry->item, *runningApplications); });
    for (Entry& entry : m_entries)
        entry.eligible = false;
}

DiscoveredItem RuntimeRegistry::observe(const RunningApplication& application, const Sighting& sighting)
{
    const auto isSameItem = [&](const Entry& entry) {
        return entry.target == sighting.target && belongsTo(entry.item, application);
    };
    // Without a launch token, an equal element may be another process's.
    const auto known = validLaunchToken(application.launchToken)
                           ? std::find_if(m_entries.cbegin(), m_entries.cend(), isSameItem)
                           : m_entries.cend();

    DiscoveredItem item{
        .id = known != m_entries.cend() ? known.key() : QUuid::createUuid(),
        .application = application.name,
        .bundleIdentifier = application.bundleIdentifier,
        .processID = application.processID,
        .launchToken = application.launchToken,
        .title = sighting.title,
        .accessibilityIdentifier = sighting.identifier,
        .frame = sighting.frame,
        .identifierIsUnique = sighting.identifierIsUnique,
        .observedAt = sighting.observedAt,
    };
    m_entries.insert(item.id, {sighting.target, item});
    m_seen.insert(item.id);
    return item;
}

void RuntimeRegistry::finishScan(Coverage coverage, const QList<RunningApplication>& completedApplications)
{
    m_entries.removeIf([&](QHash<QUuid, Entry>::iterator entry) {
        return !m_seen.contains(entry.key()) && belongsToAny(entry->item, completedApplications);
    });
    for (Entry& entry : m_entries) {
        const bool isCovered =
            coverage == Coverage::complete
            || (coverage == Coverage::answeredOnly && belongsToAny(entry.item, completedApplications));
        entry.eligible = isCovered && m_seen.contains(entry.item.id) && hasValidIdentity(entry.item);
    }
    if (eligibility() != m_priorEligibility)
        ++m_generation;
    m_seen.clear();
}

void RuntimeRegistry::forget(const QUuid& id)
{
    m_entries.remove(id);
    m_seen.remove(id);
    ++m_generation;
}

void RuntimeRegistry::forget(const AccessibilityElement& target)
{
    for (const Entry& entry : m_entries.values()) {
        if (entry.target == target)
            forget(entry.item.id);
    }
}

void RuntimeRegistry::suspend()
{
    for (Entry& entry : m_entries)
        entry.eligible = false;
    ++m_generation;
}

void RuntimeRegistry::invalidate()
{
    m_entries.clear();
    m_seen.clear();
    m_priorEligibility.clear();
    ++m_generation;
}

QHash<QUuid, bool> RuntimeRegistry::eligibility() const
{
    QHash<QUuid, bool> eligible;
    for (const Entry& entry : m_entries)
        eligible.insert(entry.item.id, entry.eligible);
    return eligible;
}

} // namespace Pellmora
