/*
 * Checks how presets and their preferences are read from JSON, written back and edited. Decoding
 * is lenient: damaged parts are skipped or replaced instead of failing the whole, and the tests
 * tell an absent value from one that is present but empty.
 */
#include <PellmoraCore/Presets/PresetPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum ItemRegion;

const KeyedItem a{u"app"_s, u"a"_s};
const KeyedItem b{u"app"_s, u"b"_s};
const KeyedItem c{u"app"_s, u"c"_s};

// The members are pasted in after the id, so a text that is not empty must begin with a comma.
Preset stored(const QByteArray& members)
{
    return Json::decode<Preset>(QByteArray(R"({"id": "3e1b7c40-5a2d-4f6b-9c17-8d0a2e4f6102")" + members + "}"));
}

TEST(Preset, TellsAMissingRuleForOthersFromNone)
{
    EXPECT_EQ(stored("").others, hidden);
    EXPECT_EQ(stored(R"(, "others": "visible")").others, visible);
    EXPECT_EQ(stored(R"(, "others": 3)").others, std::nullopt);
    const Preset leaving = stored(R"(, "others": null)");
    EXPECT_EQ(leaving.others, std::nullopt);
    // The empty rule must be written out as null. Were it left out, reading it back would give
    // hidden.
    EXPECT_EQ(Json::decode<Preset>(Json::encode(leaving)), leaving);
}

TEST(Preset, ReadsEachItemOnceAndSkipsDamagedOnes)
{
    // The second a is dropped, and b stays in visible, which named it first. An item without a
    // bundle identifier counts as damaged.
    const Preset preset =
        stored(R"(, "visible": )" + Json::encode(std::vector{a, b, a}) + R"(, "hidden": [null, {"itemKey": "x"},)"
               + Json::encode(b) + "," + Json::encode(c) + "]");
    EXPECT_EQ(preset.items(visible), (std::vector{a, b}));
    EXPECT_EQ(preset.items(hidden), std::vector{c});
}

TEST(Preset, PlacesAnItemBeforeItsAnchorOrAtTheEnd)
{
    Preset preset(QUuid::createUuid(), {}, {.visible = {a}, .hidden = {b, c}});
    // An item that is its own anchor stays where it is.
    preset.place(a, alwaysHidden, a);
    EXPECT_EQ(preset.region(a), visible);
    preset.place(a, hidden, c);
    EXPECT_EQ(preset.allItems(), (std::vector{b, a, c}));
    // c is not in visible, so b goes to the end there.
    preset.place(b, visible, c);
    EXPECT_EQ(preset.items(visible), std::vector{b});
}

TEST(PresetPreferences, HasTheBuiltInPresetOnlyUntilAListIsStored)
{
    EXPECT_EQ(Json::decode<PresetPreferences>("{}").presets, Preset::builtIns());
    EXPECT_EQ(Json::decode<PresetPreferences>(Json::encode(PresetPreferences{})), PresetPreferences{});
    // A stored list whose only entry is damaged reads as empty; the built-in preset does not come
    // back.
    EXPECT_TRUE(
        Json::decode<PresetPreferences>(R"({"presets": [{"name": "no id"}], "lastApplied": 1})").presets.empty());
    EXPECT_FALSE(Preset::builtIns().front().id.isNull());
}

} // namespace
} // namespace Pellmora
