#include <PellmoraCore/Layout/Editing/LayoutHistory.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

namespace {

/// An entry with its place among the entries of its section.
struct PositionedEntry {
    LayoutEntry entry;
    int index = 0;

    bool operator==(const PositionedEntry&) const = default;
};

std::vector<PositionedEntry> positioned(const std::vector<LayoutEntry>& entries)
{
    std::map<ItemRegion, int> counts;
    std::vector<PositionedEntry> result;
    result.reserve(entries.size());
    for (const auto& entry : entries)
        result.push_back({entry, counts[entry.region]++});
    return result;
}

/// The identity by which a saved entry's item is known now. The entry that supplies it leaves `remaining`.
ItemIdentity takeIdentity(const ItemIdentity& saved, std::vector<LayoutEntry>& remaining)
{
    const auto isSameEntry = [&](const ItemIdentity& other) { return other.logicalID == saved.logicalID; };
    const auto isSameItem = [&](const ItemIdentity& other) {
        return saved.itemKey && other.bundleIdentifier == saved.bundleIdentifier && other.itemKey == saved.itemKey;
    };
    auto found = std::ranges::find_if(remaining, isSameEntry, &LayoutEntry::identity);
    if (found == remaining.end())
        found = std::ranges::find_if(remaining, isSameItem, &LayoutEntry::identity);
    if (found == remaining.end())
        return saved;
    auto identity = std::move(found->identity);
    remaining.erase(found);
    return identity;
}

} // namespace

void LayoutHistorySnapshot::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.required("date", date);
    fields.required("entries", entries);
}

void LayoutHistory::describe(Json::Fields& fields)
{
    fields.required("version", version);
    fields.required("snapshots", snapshots);
    fields.defaulted("lastChangeAt", lastChangeAt);
}

void LayoutHistory::record(const std::vector<LayoutEntry>& before, const QDateTime& at, bool force)
{
    // A clock that was set back must not hold up the history until it has caught up.
    const bool isQuiet = !lastChangeAt || at < *lastChangeAt || at - *lastChangeAt >= quietInterval;
    lastChangeAt = at;

    const bool isKnown = !snapshots.empty() && snapshots.front().entries == before;
    if ((isQuiet || force) && !before.empty() && !isKnown)
        snapshots.insert(snapshots.begin(), {QUuid::createUuid(), at, before});

    snapshots.resize(std::min(snapshots.size(), maximumSnapshots));
    while (snapshots.size() > 1 && at - snapshots.back().date > maximumAge)
        snapshots.pop_back();
}

std::vector<LayoutEntry> LayoutHistory::restored(const LayoutHistorySnapshot& snapshot,
                                                 const std::vector<LayoutEntry>& current)
{
    auto remaining = current;
    QSet<QUuid> used;
    std::vector<LayoutEntry> result;
    for (LayoutEntry entry : snapshot.entries) {
        entry.identity = takeIdentity(entry.identity, remaining);
        if (used.contains(entry.identity.logicalID))
            continue;
        used.insert(entry.identity.logicalID);
        result.push_back(std::move(entry));
    }
    std::ranges::move(remaining, std::back_inserter(result));
    return result;
}

int LayoutHistory::differences(const LayoutHistorySnapshot& snapshot, const std::vector<LayoutEntry>& current)
{
    const auto now = positioned(current);
    return static_cast<int>(
        std::ranges::count_if(positioned(restored(snapshot, current)), [&](const PositionedEntry& entry) {
            return std::ranges::find(now, entry) == now.end();
        }));
}

} // namespace Pellmora
