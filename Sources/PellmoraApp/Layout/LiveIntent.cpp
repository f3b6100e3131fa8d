/*
 * Merges the live sections with the saved entries in two passes. `liveIntent` first walks the
 * running items from left to right, reusing the saved entry of each or making a new one, and
 * `keepingUnseen` then inserts saved entries that no live one replaces. Entries of one section
 * stay together in the list, which `endOfSection` relies on. The inputs are never changed.
 */
#include <PellmoraApp/Layout/LiveIntent.h>

#include <PellmoraFoundation/Text.h>

#include <algorithm>
#include <ranges>
#include <span>

namespace Pellmora::LiveIntent {

namespace {

using Entries = std::vector<LayoutEntry>;

Entries::const_iterator find(const Entries& entries, const QUuid& logicalID)
{
    return std::ranges::find(entries, logicalID, [](const LayoutEntry& entry) { return entry.identity.logicalID; });
}

/// Whether another entry speaks for the saved one's item now. Without a key, any running item of its application does.
bool isSuperseded(const ItemIdentity& saved, const Entries& live, const Entries& result)
{
    // A keyed entry is compared with `result`, which includes entries already put back, so two
    // unseen ones with the same application and key end up as one. A keyless entry is compared
    // with the live ones only, so several of an absent application all survive.
    return std::ranges::any_of(saved.itemKey ? result : live, [&](const LayoutEntry& other) {
        return other.identity.bundleIdentifier == saved.bundleIdentifier
               && (!saved.itemKey || other.identity.itemKey == saved.itemKey);
    });
}

/// The first of the saved neighbours that was in the section and still is.
Entries::const_iterator firstRemaining(auto neighbours, ItemRegion region, const Entries& result)
{
    for (const LayoutEntry& neighbour : neighbours) {
        if (neighbour.region != region)
            continue;
        // A neighbour that has since moved to another section says nothing about this place and is
        // passed over.
        const auto place = find(result, neighbour.identity.logicalID);
        if (place != result.end() && place->region == region)
            return place;
    }
    return result.end();
}

Entries::const_iterator endOfSection(ItemRegion region, const Entries& result)
{
    const auto rank = [](ItemRegion ranked) { return std::ranges::find(LayoutBoard::regionsLeftToRight, ranked); };
    const auto isNotBeyond = [&](const LayoutEntry& entry) { return rank(entry.region) <= rank(region); };
    // The search runs backwards, and `base` gives the position just after the match. With ranks 0,
    // 0, 2 and a section of rank 1, the entry goes to index 2, even though that section is empty.
    return std::find_if(result.rbegin(), result.rend(), isNotBeyond).base();
}

Entries::const_iterator placeOfUnseen(std::span<const LayoutEntry> existing, std::size_t index, const Entries& result)
{
    const ItemRegion region = existing[index].region;
    // Reversed, so that the nearest left neighbour is tried first. With A, B, C saved and A, C
    // live in one section, B goes after A; had A changed section, it would go before C.
    const auto leftwards = std::ranges::subrange(existing.first(index).rbegin(), existing.rend());
    if (const auto left = firstRemaining(leftwards, region, result); left != result.end())
        return std::next(left);
    if (const auto right = firstRemaining(existing.subspan(index + 1), region, result); right != result.end())
        return right;
    return endOfSection(region, result);
}

} // namespace

LayoutEntry newEntry(const DiscoveredItem& item, ItemRegion region, std::optional<QString> itemKey)
{
    return {
        .identity = {.logicalID = QUuid::createUuid(),
                     .bundleIdentifier = item.bundleIdentifier,
                     .itemKey = std::move(itemKey)},
        .region = region,
        .displayName = Text::prefix(item.title, displayNameLimit),
    };
}

Result liveIntent(const LayoutBoard::Sections& mirror, const Entries& existing, const QHash<QUuid, QUuid>& bindings,
                  const QHash<QUuid, QString>& keys)
{
    Result result;
    for (const ItemRegion region : LayoutBoard::regionsLeftToRight) {
        for (const DiscoveredItem& item : mirror.value(region)) {
            if (item.bundleIdentifier.isEmpty() || LayoutBoard::isPinned(item))
                continue;
            const auto paletteID = LayoutBoard::paletteID(item);
            const auto key = keys.contains(item.id) ? std::optional(keys[item.id]) : std::nullopt;
            // Palette items carry their logical id themselves. For others the bindings are
            // searched backwards, and an unbound item yields a null id.
            const auto saved = find(existing, paletteID.value_or(bindings.key(item.id)));
            if (saved != existing.end()) {
                LayoutEntry& entry = result.entries.emplace_back(*saved);
                entry.region = region;
                // An unknown key doesn't erase the saved one.
                if (key && !paletteID)
                    entry.identity.itemKey = key;
            } else if (!paletteID) {
                // Only ordinary items get here; a palette item without a saved entry is left out.
                result.entries.push_back(newEntry(item, region, key));
                result.added.append({result.entries.back().identity.logicalID, item});
            }
        }
    }
    result.entries = keepingUnseen(result.entries, existing);
    return result;
}

Entries keepingUnseen(const Entries& live, const Entries& existing)
{
    Entries result = live;
    // Saved order matters: an entry put back early can serve as the left neighbour of the next,
    // which keeps a run of unseen items in sequence.
    for (std::size_t index = 0; index < existing.size(); ++index) {
        const ItemIdentity& identity = existing[index].identity;
        if (find(result, identity.logicalID) == result.end() && !isSuperseded(identity, live, result))
            result.insert(placeOfUnseen(existing, index, result), existing[index]);
    }
    return result;
}

} // namespace Pellmora::LiveIntent
