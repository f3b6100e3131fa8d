/*
 * Performs widget actions in a live X11 session and looks for their effect from outside: a witness
 * program that prints the keys it receives, a desktop setting, a mock screen locker or scripted
 * media players. An action answers with an empty optional when it succeeds, so EXPECT_FALSE on an
 * answer means success. Opening files and addresses goes through a fake launcher instead, so
 * nothing is really opened.
 */
#include <PellmoraPlatform/Widgets/WidgetActions.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/MediaPlayers.h>
#include <Support/Live/MockService.h>

#include <QDir>

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;
using enum WidgetActionFailure::Kind;

class RealActions : public LiveFacilities {
protected:
    // Reduces an answer to its kind for comparison in tables; nullopt stands for success.
    [[nodiscard]] static std::optional<WidgetActionFailure::Kind> kindOf(const WidgetActing::Answer& answer)
    {
        return answer ? std::optional(answer->kind) : std::nullopt;
    }

    SystemClock realClock;
    WidgetActions actions{realClock, desktop, *x11};
};

TEST_F(RealActions, AKeyReachesTheFrontmostProgramWithItsModifiers)
{
    const auto witness = startWitness();
    // Key code 40 arrives as X keycode 45. State 0x41 is shift, 0x1, together with Mod4, 0x40,
    // which is how command arrives.
    EXPECT_FALSE(actions.press({.keyCode = 40, .modifiers = ShortcutModifiers::command | ShortcutModifiers::shift}));
    EXPECT_TRUE(witness->waitForOutput(u"state 0x41, keycode 45"_s));
    // The state of 0x0 also shows that the modifiers of the press before were released.
    EXPECT_FALSE(actions.press({.keyCode = 40}));
    EXPECT_TRUE(witness->waitForOutput(u"state 0x0, keycode 45"_s));
    EXPECT_EQ(kindOf(actions.press({.keyCode = 999})), failed);
}

TEST_F(RealActions, TheAppearanceAndTheDesktopIconsChange)
{
    // Two toggles, first to dark and then back, so the theme has to be light at the start.
    for (const bool dark : {true, false}) {
        EXPECT_FALSE(await(actions.perform(appearanceToggle)));
        EXPECT_EQ(desktop.theme.isDark(), dark);
    }

    // Hiding the icons depends on the desktop's name, and the test of missing facilities below
    // expects a failure without it. The variable is therefore removed again. Hiding and then
    // toggling leaves the icons shown, hence "true".
    qputenv("XDG_CURRENT_DESKTOP", "Unity");
    EXPECT_FALSE(await(actions.perform(hideDesktopIcons)));
    EXPECT_FALSE(await(actions.perform(desktopIconsToggle)));
    qunsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_EQ(
        runProgram(u"gsettings"_s, u"get org.gnome.desktop.background show-desktop-icons"_s.split(u' ')).trimmed(),
        u"true"_s);
}

TEST_F(RealActions, TheScreenLockerIsAskedToLock)
{
    // The mock must be on the bus before the action runs; without a locker the same action fails,
    // as the next test expects.
    const MockService locker(u"gnome_screensaver"_s, u"org.gnome.ScreenSaver"_s, u"/org/gnome/ScreenSaver"_s);
    EXPECT_FALSE(await(actions.perform(lockScreen)));
    EXPECT_TRUE(desktop.session.isLocked());
}

TEST_F(RealActions, WhatTheDesktopLacksIsAFailure)
{
    // The kinds keep the reasons apart: a missing facility is reported by what went wrong, while
    // `timer` is a node type that perform() doesn't support at all.
    const std::map<WidgetNodeType, WidgetActionFailure::Kind> cases{{toggleMute, cannotMute},
                                                                    {lockScreen, failed},
                                                                    {hideDesktopIcons, failed},
                                                                    {openTrash, invalidTarget},
                                                                    {timer, unsupported}};
    for (const auto [type, kind] : cases)
        EXPECT_EQ(kindOf(await(actions.perform(type))), kind) << std::to_underlying(type);
}

TEST_F(RealActions, OnlyAWholeAddressOrAnExistingFileIsOpened)
{
    FakeFacilities fakes(clock);
    WidgetActions opener(clock, fakes.facilities(), *x11);
    // White space around the address is trimmed, and "~" stands for the home folder.
    EXPECT_FALSE(opener.open(u" https://a.test/b\n"_s, true));
    EXPECT_FALSE(opener.open(u"~"_s, false));
    // An address without a scheme, a blank target and a missing file are turned away before the
    // launcher, which is why it has seen just the two good targets.
    for (const auto& [target, asURL] : {std::pair{u"a.test"_s, true}, {u" "_s, false}, {u"~/missing"_s, false}})
        EXPECT_EQ(kindOf(opener.open(target, asURL)), invalidTarget);
    EXPECT_EQ(fakes.launcher.opened, (QList{QUrl(u"https://a.test/b"_s), QUrl::fromLocalFile(QDir::homePath())}));

    // A valid target that the launcher refuses gives cannotOpen, not invalidTarget.
    fakes.launcher.succeeds = false;
    EXPECT_EQ(kindOf(opener.open(u"~"_s, false)), cannotOpen);
}

TEST_F(RealActions, EachMusicChoiceReachesItsOwnPlayer)
{
    using enum MusicSettings::Player;
    EXPECT_FALSE(await(actions.music({spotify}))) << "A player that is not running is not reported";

    ScriptedPlayer other(u"other"_s, u"{'PlaybackStatus': <'Stopped'>}"_s);
    ScriptedPlayer named(u"spotify"_s, u"{'PlaybackStatus': <'Playing'>, 'Metadata': <{'xesam:title': <'T'>}>}"_s);
    EXPECT_FALSE(await(actions.music({spotify, MusicSettings::Command::next})));
    // This goes to the other player although that one is stopped and the named one is playing.
    // Without a command the choice sends PlayPause.
    EXPECT_FALSE(await(actions.music({appleMusic})));
    EXPECT_TRUE(named.waitForOutput(u"Next"_s));
    EXPECT_TRUE(other.waitForOutput(u"PlayPause"_s));
}

} // namespace

} // namespace Pellmora
