#include <PellmoraCore/Layout/Editing/LayoutDraft.h>

namespace Pellmora {

namespace {

using Slot = std::vector<LayoutEntry>::iterator;

QUuid logicalID(const LayoutEntry& entry)
{
    return entry.identity.logicalID;
}

/// The places in the list that the entries of one section occupy.
std::vector<Slot> slotsOf(ItemRegion region, std::vector<LayoutEntry>& entries)
{
    std::vector<Slot> section;
    for (auto slot = entries.begin(); slot != entries.end(); ++slot) {
        if (slot->region == region)
            section.push_back(slot);
    }
    return section;
}

} // namespace

void LayoutDraft::move(QUuid id, ItemRegion region, std::optional<QUuid> before)
{
    const auto found = std::ranges::find(entries, id, logicalID);
    if (before == id || found == entries.end())
        return;
    auto entry = std::move(*found);
    entries.erase(found);
    entry.region = region;

    const auto section = slotsOf(region, entries);
    const auto successor = std::ranges::find_if(section, [&](Slot slot) { return logicalID(*slot) == before; });
    const auto sectionEnd = section.empty() ? entries.end() : std::next(section.back());
    entries.insert(successor != section.end() ? *successor : sectionEnd, std::move(entry));
}

bool LayoutDraft::shift(QUuid id, std::ptrdiff_t offset)
{
    const auto found = std::ranges::find(entries, id, logicalID);
    if (offset == 0 || found == entries.end())
        return false;
    const auto section = slotsOf(found->region, entries);
    const auto origin = std::ranges::find(section, found);
    if (offset < section.begin() - origin || offset >= section.end() - origin)
        return false;

    const int step = offset > 0 ? 1 : -1;
    for (auto place = origin; place != origin + offset; place += step)
        std::iter_swap(place[0], place[step]);
    return true;
}

} // namespace Pellmora
