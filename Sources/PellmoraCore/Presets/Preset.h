#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

#include <QUuid>

#include <vector>

namespace Pellmora {

/// A named layout of the menu bar: an ordered list of items for each section, and a rule for the items that it doesn't
/// name. No item is listed twice.
class Preset {
public:
    enum class BuiltIn { macOSDefaults };

    struct Lists {
        std::vector<KeyedItem> visible{};
        std::vector<KeyedItem> hidden{};
        std::vector<KeyedItem> alwaysHidden{};

        bool operator==(const Lists&) const = default;
    };

    static constexpr QLatin1StringView defaultSymbol{"dock.arrow.up.rectangle"};
    [[nodiscard]] static const std::vector<Preset>& builtIns();

    Preset() = default;
    explicit Preset(QUuid presetID, QString presetName = {});
    /// Of an item that is listed more than once, the first occurrence counts.
    Preset(QUuid presetID, QString presetName, const Lists& lists);

    QUuid id;
    QString name;
    QString symbol = defaultSymbol;
    QString note;
    /// Where the saved items go that the preset doesn't name. None leaves them where they are.
    std::optional<ItemRegion> others = ItemRegion::hidden;
    std::optional<BuiltIn> builtIn;

    [[nodiscard]] const std::vector<KeyedItem>& items(ItemRegion region) const;
    /// The visible items, then the hidden, then the always hidden.
    [[nodiscard]] std::vector<KeyedItem> allItems() const;
    [[nodiscard]] std::optional<ItemRegion> region(const KeyedItem& item) const;
    [[nodiscard]] bool isBuiltIn() const { return builtIn.has_value(); }
    [[nodiscard]] bool keepsAlwaysHidden() const { return isBuiltIn(); }

    /// Moves the item in front of `before`, or to the end of the region when that is not in it.
    void place(KeyedItem item, ItemRegion region, std::optional<KeyedItem> before = {});
    void remove(KeyedItem item);

    void describe(Json::Fields& fields);
    bool operator==(const Preset&) const = default;

private:
    void adopt(const Lists& lists);

    Lists m_lists;
};

constexpr auto rawValues(Preset::BuiltIn)
{
    return RawValues{"macOSDefaults"};
}

} // namespace Pellmora
