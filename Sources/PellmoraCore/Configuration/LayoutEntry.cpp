/*
 * Maps a saved entry to JSON and finds the palette groups among the entries.
 */
#include <PellmoraCore/Configuration/LayoutEntry.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void LayoutEntry::describe(Json::Fields& fields)
{
    fields.required("identity", identity);
    fields.required("region", region);
    fields.defaulted("displayName", displayName);
    fields.defaulted("palette", palette);
}

std::vector<PaletteGroupEntry> paletteGroups(const std::vector<LayoutEntry>& entries)
{
    std::vector<PaletteGroupEntry> groups;
    for (const LayoutEntry& entry : entries) {
        // Entries without a palette item, or with one that isn't a group, are skipped. The result
        // holds copies, in list order.
        if (entry.palette && entry.palette->group())
            groups.push_back({entry, *entry.palette->group()});
    }
    return groups;
}

std::optional<QUuid> groupContaining(const std::vector<LayoutEntry>& entries, const KeyedItem& item)
{
    // If several groups hold the item, the one earliest in the list wins.
    for (const auto& [entry, group] : paletteGroups(entries)) {
        if (group.contains(item))
            return entry.identity.logicalID;
    }
    return std::nullopt;
}

} // namespace Pellmora
