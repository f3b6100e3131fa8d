/*
 * Keeps three ordered item lists, one per region, and holds to the rule that an item stands in at
 * most one of them. Placing an item first takes it out of all three lists, and lists that come
 * from a caller or from JSON pass through `adopt()`, which drops repeats. Lookups walk the regions
 * in one fixed order, which also decides which occurrence of a repeated item survives.
 */
#include <PellmoraCore/Presets/Preset.h>

#include <PellmoraFoundation/Json/Coding.h>

#include <algorithm>

namespace Pellmora {

namespace {

// This order is the one `allItems()` returns, and it settles conflicts in `adopt()`: an item
// listed as both visible and hidden stays visible.
constexpr std::array regionsInOrder{ItemRegion::visible, ItemRegion::hidden, ItemRegion::alwaysHidden};

auto& listOf(auto& lists, ItemRegion region)
{
    switch (region) {
    case ItemRegion::visible: return lists.visible;
    case ItemRegion::hidden: return lists.hidden;
    case ItemRegion::alwaysHidden: return lists.alwaysHidden;
    }
    std::unreachable();
}

Preset systemDefaults()
{
    Preset preset(QUuid(u"3E1B7C40-5A2D-4F6B-9C17-8D0A2E4F6101"_s));
    preset.symbol = u"apple.logo"_s;
    preset.builtIn = Preset::BuiltIn::macOSDefaults;
    for (const QString& extra : {u"spotlight"_s, u"wifi"_s, u"battery"_s})
        preset.place({u"com.apple.controlcenter"_s, u"com.apple.menuextra."_s + extra}, ItemRegion::visible);
    return preset;
}

} // namespace

const std::vector<Preset>& Preset::builtIns()
{
    static const std::vector presets{systemDefaults()};
    return presets;
}

Preset::Preset(QUuid presetID, QString presetName)
    : id(presetID)
    , name(std::move(presetName))
{
}

Preset::Preset(QUuid presetID, QString presetName, const Lists& lists)
    : Preset(presetID, std::move(presetName))
{
    adopt(lists);
}

const std::vector<KeyedItem>& Preset::items(ItemRegion region) const
{
    return listOf(m_lists, region);
}

std::vector<KeyedItem> Preset::allItems() const
{
    std::vector<KeyedItem> all;
    for (const ItemRegion region : regionsInOrder)
        std::ranges::copy(items(region), std::back_inserter(all));
    return all;
}

std::optional<ItemRegion> Preset::region(const KeyedItem& item) const
{
    for (const ItemRegion region : regionsInOrder) {
        if (std::ranges::count(items(region), item) > 0)
            return region;
    }
    return std::nullopt;
}

void Preset::place(KeyedItem item, ItemRegion region, std::optional<KeyedItem> before)
{
    // An item can't be its own anchor. Going on would remove it first, then miss the anchor and
    // move the item to the end.
    if (before == item)
        return;
    remove(item);
    auto& list = listOf(m_lists, region);
    // The anchor is looked up only after the removal, which may have shifted this list. When it
    // stands in another region, the search gives the end of the list, so the item is appended.
    list.insert(before ? std::ranges::find(list, *before) : list.end(), std::move(item));
}

void Preset::remove(KeyedItem item)
{
    // `item` is a copy, so a caller may pass an element of these very lists without it changing
    // during the erasing.
    for (const ItemRegion region : regionsInOrder)
        std::erase(listOf(m_lists, region), item);
}

void Preset::adopt(const Lists& lists)
{
    for (const ItemRegion target : regionsInOrder) {
        for (const KeyedItem& item : listOf(lists, target)) {
            // The check covers what this loop has already added: visible [A, B] and hidden [B, C]
            // become [A, B] and [C].
            if (!region(item))
                listOf(m_lists, target).push_back(item);
        }
    }
}

void Preset::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.defaulted("name", name);
    fields.defaulted("symbol", symbol);
    fields.defaulted("note", note);
    fields.lossy("visible", m_lists.visible);
    fields.lossy("hidden", m_lists.hidden);
    fields.lossy("alwaysHidden", m_lists.alwaysHidden);
    fields.nullable("others", others);
    fields.forgiving("builtIn", builtIn);
    // Reading fills the lists directly, repeats included. They are moved out first because
    // `adopt()` adds only what `m_lists` doesn't hold yet; with the lists still in place, it would
    // skip every item and leave the repeats.
    if (fields.isReading())
        adopt(std::exchange(m_lists, {}));
}

} // namespace Pellmora
