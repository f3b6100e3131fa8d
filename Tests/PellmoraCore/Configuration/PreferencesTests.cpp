/*
 * Covers how preferences are read, written, queried and edited by path. Decoding is lenient where
 * a default or a limit can stand in for a bad value, while editing through a path throws for
 * unknown names and unfit types. The tests work on values in memory and compare whole structures,
 * so an unintended change to a neighbouring member fails as well.
 */
#include <PellmoraCore/Configuration/AppPreferences.h>
#include <PellmoraCore/Configuration/PreferenceTree.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

const KeyShortcut optionA{0, ShortcutModifiers::option, u"A"_s};

TEST(AppPreferences, AnEmptyObjectIsTheDefaultsAndAllMembersAreWritten)
{
    EXPECT_EQ(Json::decode<AppPreferences>(R"({"appearance":null,"reveal":{}})"), AppPreferences{});
    const Json::Document written(Json::encode(AppPreferences{}));
    // Defaults are written out too, not left away. A member added to or removed from the top level
    // changes this count.
    EXPECT_EQ(written.reader().members().size(), 17U);
}

TEST(AppPreferences, HotkeysAlternateActionAndShortcutAndTheLaterPairWins)
{
    const auto shortcut = R"({"displayKey":"A","keyCode":0,"modifiers":2})"_ba;
    // JSON keys are text, so the bindings are stored as a flat list of action, shortcut, action,
    // shortcut. The first pair for showAll is replaced by the second, and encoding then writes the
    // action once.
    const auto read = Json::decode<HotkeyBindings>(
        R"(["showAll",{"displayKey":"S","keyCode":1,"modifiers":99},"showAll",)" + shortcut + "]");
    EXPECT_EQ(read, (HotkeyBindings{{HotkeyAction::showAll, optionA}}));
    EXPECT_EQ(Json::encode(read), R"(["showAll",)" + shortcut + "]");
}

TEST(AppPreferences, ShelfHotkeysNeitherRevealNorCountWhileTheShelfIsOff)
{
    AppPreferences preferences{.hotkeys = {{HotkeyAction::toggleShelf, optionA}},
                               .reveal = {.shiftClickShowsAll = true},
                               .menuBarIcon = {.visible = false}};
    EXPECT_TRUE(preferences.activeHotkeys().empty());
    preferences.shelf.enabled = true;
    EXPECT_EQ(preferences.activeHotkeys(), preferences.hotkeys);

    // The shelf is on by now, but its hotkey opens no hidden items, and the shift click does not
    // count while the icon is invisible. Only the toggleBar binding below changes the answer.
    EXPECT_FALSE(preferences.leavesWayToReveal());
    preferences.hotkeys[HotkeyAction::toggleBar] = optionA;
    EXPECT_TRUE(preferences.leavesWayToReveal());
}

TEST(AppPreferences, AWideScreenIsStrictlyWiderAndFinite)
{
    // No width is given, so the default threshold of 3000 applies: 3000 itself is not wide, 3000.5
    // is, and an infinite width is refused although it is greater.
    const ScreenPreferences screens{.keepHiddenShownOnWideScreens = true};
    EXPECT_FALSE(screens.keepsHiddenShown(3000));
    EXPECT_TRUE(screens.keepsHiddenShown(3000.5));
    EXPECT_FALSE(screens.keepsHiddenShown(INFINITY));
    EXPECT_EQ(ScreenPreferences::position(3500), 0.5);
}

TEST(PreferenceTree, AValueIsSetByItsPathAndPassesItsClamp)
{
    // Each row holds a path, the value given and the value kept. Numbers outside their range are
    // moved to its edge, as with a delay of 5 that becomes 1, and an empty QVariant yields 0.2
    // instead of an error.
    const std::tuple<QString, QVariant, QVariant> cases[] = {
        {u"layoutMode"_s, u"live"_s, u"live"_s},
        {u"triggers.enabled"_s, false, false},
        {u"reveal.hoverDelay"_s, 5, 1},
        {u"reveal.hoverDelay"_s, {}, 0.2},
        {u"screens.wideScreenWidth"_s, 800, 1000},
        {u"advanced.temporaryShowDuration"_s, 2.5, 3},
        {u"menuBarAppearance.dark.borderColor.red"_s, -0.2, 0},
    };
    for (const auto& [path, given, kept] : cases)
        EXPECT_EQ(PreferenceTree(PreferenceTree::with({}, path, given)).value(path), kept) << qPrintable(path);

    EXPECT_EQ(PreferenceTree::with({}, u"bar.useBar", true), (AppPreferences{.bar = {.useBar = true}}));
    const AppPreferences bound{.hotkeys = {{HotkeyAction::showAll, optionA}}};
    // A whole group can be read from one tree and set in another, so the form that value() returns
    // must be one that with() accepts.
    EXPECT_EQ(PreferenceTree::with({}, u"hotkeys", PreferenceTree(bound).value(u"hotkeys")), bound);
}

TEST(PreferenceTree, RefusesUnknownPathsAndUnfitValues)
{
    // In turn: a misspelt member, an unknown group, a path that goes on below a plain value, a
    // known path that cannot hold a bool, and an empty path.
    for (const QString& path : {u"reveal.hovr"_s, u"nothing.here"_s, u"spacing.small"_s, u"spacing"_s, u""_s})
        EXPECT_THROW(std::ignore = PreferenceTree::with({}, path, true), Json::DecodingError) << qPrintable(path);
}

TEST(MenuBarAppearance, ABadFieldFallsBackOnItsOwnSchemesDefault)
{
    // One bad field must not discard its neighbours: the border width is still read, and limited
    // from 10 to 6, although the tint mode and the border colour beside it are unusable.
    const auto read = Json::decode<MenuBarAppearanceConfiguration>(R"({"followsSystemAppearance":3,"light":7,"dark":{
        "tintMode":"plaid","borderColor":1,"borderWidth":10,"gradientStops":[{"location":2},{"color":{"red":1.5}},{}]}})");
    MenuBarAppearanceConfiguration expected;
    expected.dark.borderWidth = 6;
    // Location 2 is limited to 1 and that stop, first in the text, sorts to the end. The other two
    // share the default location and keep their order.
    expected.dark.gradientStops = {{.color = {.red = 1}}, {}, {.location = 1}};
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(read.requiresPanels(MenuBarAppearanceScheme::dark));
    EXPECT_FALSE(read.requiresPanels(MenuBarAppearanceScheme::light));

    // Too short a list becomes the default gradient, and a list of nine is cut to eight.
    EXPECT_EQ(MenuBarAppearanceStyle::normalized({{}}), MenuBarAppearanceStyle::defaultGradient());
    EXPECT_EQ(MenuBarAppearanceStyle::normalized(std::vector<AppearanceColorStop>(9)).size(), 8U);
    // Components that are not finite take their default values, so this colour equals a default
    // one.
    EXPECT_EQ((AppearanceColor{NAN, INFINITY, 0, INFINITY}), AppearanceColor{});
}

} // namespace

} // namespace Pellmora
