/*
 * Matches the items a preset names against saved entries by key, and sends the remaining entries
 * to the preset's region for others. Group members are filtered out first, both when a layout is
 * built and when a preset is filled from one. `othersCount()` runs the same layout and counts its
 * result, so the number agrees with what `entries()` does.
 */
#include <PellmoraCore/Presets/PresetRules.h>

#include <QSet>

#include <algorithm>
#include <map>
#include <span>

namespace Pellmora::PresetRules {

namespace {

/// The saved entries that are no member of a group.
std::vector<LayoutEntry> ungrouped(std::vector<LayoutEntry> saved)
{
    QSet<KeyedItem> members;
    for (const auto& [entry, group] : paletteGroups(saved))
        members.unite({group.members.begin(), group.members.end()});
    // An entry without a key can't be matched to a member, so it is kept.
    std::erase_if(saved, [&](const LayoutEntry& entry) {
        const auto item = key(entry);
        return item && members.contains(*item);
    });
    return saved;
}

/// The member of `list` to put `usual[index]` in front of, so that it joins its usual neighbours. None is the end.
std::optional<KeyedItem> anchorFor(std::size_t index, std::span<const KeyedItem> usual,
                                   const std::vector<KeyedItem>& list)
{
    const auto later = usual.subspan(index + 1);
    // The nearest later neighbour in the list wins: with usual order [A, B, C] and list [C, X, A],
    // B goes in front of C.
    if (const auto next = std::ranges::find_first_of(later, list); next != later.end())
        return *next;
    // Otherwise the item goes right behind its nearest earlier neighbour, which means in front of
    // whatever follows that. With usual order [A, B] and list [A, X], B is anchored to X. The
    // index is tested before it is decremented, so the unsigned count stops at zero without
    // wrapping.
    for (std::size_t earlier = index; earlier-- > 0;) {
        if (auto found = std::ranges::find(list, usual[earlier]); found != list.end())
            return ++found == list.end() ? std::nullopt : std::optional(*found);
    }
    return std::nullopt;
}

} // namespace

std::vector<LayoutEntry> entries(const Preset& preset, const std::vector<LayoutEntry>& saved)
{
    const std::vector<LayoutEntry> candidates = ungrouped(saved);
    QSet<QUuid> used;
    std::map<ItemRegion, std::vector<LayoutEntry>> placed;
    const auto isFree = [&](const LayoutEntry& entry) { return !used.contains(entry.identity.logicalID); };
    const auto place = [&](const LayoutEntry& entry, ItemRegion region) {
        // The region is changed on the copy; the saved entry keeps its own.
        placed[region].emplace_back(entry).region = region;
    };

    for (const KeyedItem& item : preset.allItems()) {
        // Only the first free entry with this key takes the named place. A second entry with the
        // same key stays free and falls under the rule for others below.
        const auto found = std::ranges::find_if(
            candidates, [&](const LayoutEntry& entry) { return key(entry) == item && isFree(entry); });
        if (found != candidates.end()) {
            used.insert(found->identity.logicalID);
            place(*found, *preset.region(item));
        }
    }
    for (const LayoutEntry& entry : candidates) {
        // For a preset that keeps the always hidden section, such entries are left out of the
        // result unless the preset names them.
        const bool stays = preset.keepsAlwaysHidden() && entry.region == ItemRegion::alwaysHidden;
        if (preset.others && isFree(entry) && !stays)
            place(entry, *preset.others);
    }

    std::vector<LayoutEntry> joined;
    for (const ItemRegion region : {ItemRegion::alwaysHidden, ItemRegion::hidden, ItemRegion::visible})
        std::ranges::move(placed[region], std::back_inserter(joined));
    return joined;
}

Preset addingItemsNormally(ItemRegion region, Preset preset, const std::vector<LayoutEntry>& saved)
{
    std::vector<KeyedItem> usual;
    for (const LayoutEntry& entry : ungrouped(saved)) {
        if (const auto item = key(entry); item && entry.region == region)
            usual.push_back(*item);
    }
    // Items placed in earlier rounds serve as anchors for later ones, so an empty region ends up
    // in the usual order. A repeated key is skipped, as the preset names it by then.
    for (std::size_t index = 0; index < usual.size(); ++index) {
        if (!preset.region(usual[index]))
            preset.place(usual[index], region, anchorFor(index, usual, preset.items(region)));
    }
    return preset;
}

int othersCount(const Preset& preset, const std::vector<LayoutEntry>& saved)
{
    return static_cast<int>(std::ranges::count_if(entries(preset, saved), [&](const LayoutEntry& entry) {
        const auto item = key(entry);
        // Without an `others` region nothing compares equal, and the count is zero. Entries
        // without a key do count, since the preset can't name them.
        return entry.region == preset.others && !(item && preset.region(*item));
    }));
}

std::optional<KeyedItem> key(const LayoutEntry& entry)
{
    if (!entry.identity.itemKey)
        return std::nullopt;
    return KeyedItem{entry.identity.bundleIdentifier, *entry.identity.itemKey};
}

} // namespace Pellmora::PresetRules
