/*
 * Pins down when pointer, hotkey and search input may open the tray, peek, take the keyboard or
 * keep the tray from closing. The rules are called as plain functions of their arguments, so each
 * expectation stands alone and no order of calls matters.
 */
#include <PellmoraCore/Shelf/Activities/ShelfHoverRules.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using State = ShelfPresentationState;
using Kind = ShelfActivityKind;

TEST(ShelfHoverRules, OpensTheTrayOnlyFromACollapsedIslandWithNothingInTheWay)
{
    // The defaults describe a pointer that is free to open the tray, so a row names only what
    // departs from that. The expected result has no default and is written in every row.
    struct Case {
        State state;
        bool hoverOpens = true;
        bool trayEnabled = true;
        bool suppressed = false;
        bool mouseHeld = false;
        bool onCompanion = false;
        bool opens;
    };
    const Case cases[] = {
        {.state = State::idle(), .opens = true},
        {.state = State::compact(Kind::music), .opens = true},
        {.state = State::hover(Kind::music), .opens = false},
        {.state = State::tray(), .opens = false},
        {.state = State::idle(), .hoverOpens = false, .opens = false},
        {.state = State::idle(), .trayEnabled = false, .opens = false},
        {.state = State::idle(), .suppressed = true, .opens = false},
        {.state = State::compact(Kind::volume), .mouseHeld = true, .opens = false},
        {.state = State::idle(), .onCompanion = true, .opens = false},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a switch turned off in one row cannot leak into the next.
        ShelfPreferences preferences;
        preferences.display.nonNotchHoverOpensTray = c.hoverOpens;
        preferences.tray.enabled = c.trayEnabled;
        EXPECT_EQ(ShelfHoverRules::opensTray(c.state, preferences, c.suppressed, c.mouseHeld, c.onCompanion), c.opens)
            << "case " << (&c - cases);
    }
}

TEST(ShelfHoverRules, PeeksOnAHotkeyOnlyOnAScreenWithoutANotch)
{
    // An unknown screen does not peek either.
    EXPECT_FALSE(ShelfHoverRules::hotkeyPeeks(std::nullopt));
    EXPECT_TRUE(ShelfHoverRules::hotkeyPeeks(ShelfScreen{1, QRectF(0, 0, 1920, 1080), 0, 24}));
    EXPECT_FALSE(ShelfHoverRules::hotkeyPeeks(ShelfScreen{1, QRectF(0, 0, 1920, 1080), 180, 37}));
}

TEST(ShelfHoverRules, LetsTheSearchFieldTakeTheKeyboardOnlyInAPinnedTray)
{
    // Either flag alone is enough to keep the focus away.
    EXPECT_TRUE(ShelfHoverRules::searchTakesFocus(false, false));
    EXPECT_FALSE(ShelfHoverRules::searchTakesFocus(true, false));
    EXPECT_FALSE(ShelfHoverRules::searchTakesFocus(false, true));

    // Typed text blocks closing even when the flag is true; an empty query blocks only while it is
    // false.
    EXPECT_TRUE(ShelfHoverRules::inputBlocksAutoClose({}, false));
    EXPECT_FALSE(ShelfHoverRules::inputBlocksAutoClose({}, true));
    EXPECT_TRUE(ShelfHoverRules::inputBlocksAutoClose(u"a"_s, true));
}

} // namespace
} // namespace Pellmora
