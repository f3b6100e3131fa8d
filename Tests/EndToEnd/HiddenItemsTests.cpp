/*
 * Drives the real program with the secondary bar switched on and one item, chat, left visible in
 * the menu bar. The tests open the secondary bar or the search panel by shortcut or hover, then
 * click or type, and judge the result by item places, screen pixels and what the sample programs
 * print. An item that is opened may show for a while, but the menu bar has to return to chat
 * alone, and two tests also compare the configuration file byte for byte.
 */
#include <PellmoraFoundation/Files.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>
#include <Support/Platform/RunningPellmora.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum ItemRegion;

/// Reaching items that the menu bar doesn't show, through the secondary bar and the search panel.
class HiddenItems : public testing::Test, protected RunningPellmora {
protected:
    static constexpr int weather = 0;
    static constexpr int chat = 1;
    static constexpr int music = 3;
    static constexpr int shield = 4;
    static constexpr QRect menuBand{0, 120, 1440, 4}; ///< Only a menu reaches this far down.
    static constexpr QPoint firstResult{900, 224};

    HiddenItems()
    {
        const auto shortcut = [](std::uint16_t keyCode, const QString& key) {
            return KeyShortcut{.keyCode = keyCode,
                               .modifiers = ShortcutModifiers::control | ShortcutModifiers::option,
                               .displayKey = key};
        };
        preferences.hotkeys[HotkeyAction::toggleHidden] = shortcut(40, u"K"_s);
        preferences.hotkeys[HotkeyAction::searchItems] = shortcut(3, u"F"_s);
        // With this on, the toggle shortcut opens the secondary bar below the menu bar, where it
        // would otherwise show the hidden items in the menu bar itself.
        preferences.bar.useBar = true;
        preferences.advanced.temporaryShowDuration = 1;
    }

    void start()
    {
        launch();
        ASSERT_TRUE(comesToShow({chat}));
    }

    // Music is a hidden item, so it has a place below the menu bar only while the secondary bar is
    // open.
    static bool barIsOpen() { return place(music, belowBar).has_value(); }

    static bool searchIsOpen()
    {
        // One pixel decides, at the place of the first result. A strong blue such as red 10, blue
        // 255 counts as open, while white fails because its red is 255.
        const QColor color = ScreenPixels::colorAt(firstResult);
        return color.blue() > 240 && color.red() < 40;
    }

    /// There is nothing to show or to find until the menu bar has been read, which cannot be seen from outside.
    static bool pressUntil(const QString& keys, const std::function<bool()>& condition)
    {
        // The comma presses the keys and then yields the result of a wait of up to 5 seconds, so
        // each press has time to work before the next one. Pressing again at once would toggle the
        // panel shut.
        return eventually([&] { return RealInput::key(keys), eventually(condition, 5s); }, 60s);
    }

    static bool openBar() { return pressUntil(u"ctrl+alt+k"_s, barIsOpen); }
    static bool openSearch() { return pressUntil(u"ctrl+alt+f"_s, searchIsOpen); }

    AppPreferences& preferences = configuration.preferences;
    // These run before the constructor's body and in this order, which is the order the tests
    // expect: music stands before weather, and chat comes last.
    SampleTray& shieldProgram = addSample(shield, alwaysHidden);
    SampleTray& musicProgram = addSample(music, hidden);
    SampleTray& weatherProgram = addSample(weather, hidden);
    SampleTray& chatProgram = addSample(chat, visible);
};

TEST_F(HiddenItems, AClickInTheBarOpensTheRealMenuAndTheItemReturns)
{
    start();
    ASSERT_TRUE(openBar());
    const auto saved = Files::read(configurationPath());
    EXPECT_EQ(shown(), Samples{chat});
    EXPECT_FALSE(place(shield, belowBar));

    // Taken before the click, so that a later difference in this band means that a menu has opened
    // over it.
    const QImage desktop = ScreenPixels::grab(menuBand);
    RealInput::click(place(music, belowBar).value(), RealInput::Button::right);
    ASSERT_TRUE(musicProgram.waitForOutput(u"opened menu"_s));
    ASSERT_TRUE(eventually([&] { return ScreenPixels::grab(menuBand) != desktop; }));
    // The item itself has moved into the menu bar for as long as its menu is open, and the
    // secondary bar has closed, since weather has no place there any more.
    EXPECT_TRUE(comesToShow({music, chat}));
    EXPECT_FALSE(place(weather, belowBar));

    RealInput::click(awayFromBar);
    ASSERT_TRUE(musicProgram.waitForOutput(u"closed menu"_s));
    ASSERT_TRUE(comesToShow({chat}));
    ASSERT_TRUE(openBar());
    // The trip to the menu bar and back must not change the order: music is still to the left of
    // weather.
    EXPECT_LT(place(music, belowBar).value().x(), place(weather, belowBar).value().x());
    EXPECT_EQ(Files::read(configurationPath()), saved);
}

TEST_F(HiddenItems, APressOnTheMenuBarIsOutsideBothPanels)
{
    start();
    // An empty part of the menu bar, an item in it, and the desktop: each has to close both
    // panels.
    for (const QPoint point : {emptyBar, place(chat).value(), awayFromBar}) {
        ASSERT_TRUE(openBar());
        RealInput::click(point);
        EXPECT_TRUE(eventually(std::not_fn(barIsOpen))) << point.x();

        ASSERT_TRUE(openSearch());
        RealInput::click(point);
        EXPECT_TRUE(eventually(std::not_fn(searchIsOpen))) << point.x();
    }
}

TEST_F(HiddenItems, ABarOpenedByHoverClosesAfterThePointerHasPassedThrough)
{
    preferences.reveal.hover = true;
    start();
    ASSERT_TRUE(eventually(
        [] {
            RealInput::moveTo(awayFromBar);
            RealInput::moveTo(emptyBar);
            return eventually(barIsOpen, 5s);
        },
        60s));
    // The pointer has to have been inside the secondary bar before it leaves.
    RealInput::moveTo(place(music, belowBar).value());
    RealInput::moveTo(awayFromBar);
    EXPECT_TRUE(eventually(std::not_fn(barIsOpen)));
}

/// A person moves along the bar to the gap and rests there, far from where the pointer entered the gap, and sooner
/// than the delay. Each try glides afresh: the program may not have read the menu bar yet at the first.
TEST_F(HiddenItems, AHoverRevealsWhereThePointerComesToRestAfterGlidingAlongTheBar)
{
    for (const bool useBar : {false, true}) {
        SCOPED_TRACE(useBar ? "in the secondary bar" : "in the menu bar");
        preferences.reveal.hover = true;
        preferences.reveal.hoverDelay = 0.5;
        preferences.bar.useBar = useBar;
        start();
        // The same hover shows its result in different places: as a panel below, or as the hidden
        // items in front of chat.
        const auto revealed = [&] { return useBar ? barIsOpen() : shown() == Samples{music, weather, chat}; };
        EXPECT_TRUE(eventually(
            [&] {
                RealInput::moveTo(awayFromBar);
                // A height of 14 is the middle of the 28 pixel bar, and the pointer comes to rest
                // 600 pixels from where it started.
                RealInput::glide({100, 14}, {700, 14});
                return eventually(revealed, 3s);
            },
            60s));
        RealInput::moveTo(awayFromBar);
        EXPECT_TRUE(comesToShow({chat}));
    }
}

TEST_F(HiddenItems, TheSearchShortcutClosesThePanelHoweverLongItIsHeld)
{
    start();
    ASSERT_TRUE(openSearch());
    // The keys stay down until keyUp, so the panel has to close while they are still held.
    RealInput::keyDown(u"ctrl+alt+f"_s);
    ASSERT_TRUE(eventually(std::not_fn(searchIsOpen)));
    RealInput::keyUp(u"ctrl+alt+f"_s);

    ASSERT_TRUE(openBar()) << "which comes after whatever the release does";
    EXPECT_FALSE(searchIsOpen());
}

TEST_F(HiddenItems, SearchFindsAndOpensAnItemByKeyboardAlone)
{
    // The title looks like markup. Typing its beginning finds the item only if the title is
    // treated as plain text.
    shieldProgram.tell(u"title <img src=x>"_s);
    start();
    ASSERT_TRUE(openSearch());
    // Closing and opening again first makes the search run in a panel that has been shown before.
    RealInput::key(u"ctrl+alt+f"_s);
    ASSERT_TRUE(eventually(std::not_fn(searchIsOpen)));

    ASSERT_TRUE(openSearch());
    const auto saved = Files::read(configurationPath());
    RealInput::type(u"<img s"_s);
    RealInput::key(u"Return"_s);
    EXPECT_TRUE(shieldProgram.waitForOutput(u"Activate"_s));
    EXPECT_FALSE(searchIsOpen());
    EXPECT_TRUE(comesToShow({chat}));
    EXPECT_EQ(Files::read(configurationPath()), saved);
}

TEST_F(HiddenItems, WhatIsTypedRightAfterTheSearchShortcutReachesTheNewPanel)
{
    shieldProgram.tell(u"title <img src=x>"_s);
    start();
    // The search is the first panel to be built, so it takes longest to appear.
    ASSERT_TRUE(openBar());
    RealInput::click(awayFromBar);
    ASSERT_TRUE(eventually(std::not_fn(barIsOpen)));

    for (int showing = 1; showing <= 2; ++showing) {
        // Unlike openSearch(), this doesn't wait for the panel: the typing follows at once and
        // must not get lost.
        RealInput::key(u"ctrl+alt+f"_s);
        RealInput::type(u"<img s"_s);
        RealInput::key(u"Return"_s);
        // The output accumulates, so the second round needs a count of 2. A mere search for the
        // word would be met by the first round's line.
        EXPECT_TRUE(eventually([&] { return shieldProgram.output().count(u"Activate"_s) == showing; })) << showing;
        EXPECT_FALSE(searchIsOpen());
        ASSERT_TRUE(comesToShow({chat}));
    }
}

} // namespace
} // namespace Pellmora
