/*
 * Tests the parts that link the shelf to the desktop, mostly on fakes: opening applications and
 * links, watching session and screens, reading the pointer, recording haptics and dividing wheel
 * movement into gestures. The watches take their state from a fake and signal changes, so the
 * tests compare both the state and the number of signals. The opener tests write real desktop
 * entries and associations below the home folder, which must therefore be one that may be changed.
 */
#include <PellmoraDesktop/Applications/DesktopEntries.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraShelf/Desktop/DesktopShelfOpener.h>
#include <PellmoraShelf/Desktop/DesktopShelfPointer.h>
#include <PellmoraShelf/Desktop/DesktopShelfWatches.h>
#include <PellmoraShelf/Desktop/RecordingShelfHaptics.h>
#include <PellmoraShelf/Desktop/ShelfWheelPhases.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

#include <QDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using Result = ShelfOpener::Result;

class Opener : public testing::Test {
protected:
    // Writes the least that makes an application entry. The id is the file name without
    // ".desktop", while the association lists name it with that ending.
    void install(const QString& id, const QString& mimeTypes) const
    {
        Files::createFolders(applications);
        Files::writeAtomically(applications + u'/' + id + u".desktop"_s,
                               "[Desktop Entry]\nType=Application\nName=" + id.toUtf8()
                                   + "\nExec=true\nMimeType=" + mimeTypes.toUtf8() + '\n');
    }

    // Replaces the whole file, so the lists of an earlier call no longer count.
    void associate(const QByteArray& lists) const
    {
        Files::createFolders(QDir::homePath() + u"/.config"_s);
        Files::writeAtomically(QDir::homePath() + u"/.config/mimeapps.list"_s, lists);
    }

    QString applications = QDir::homePath() + u"/.local/share/applications"_s;
    FakeLauncher launcher;
    DesktopEntries installed;
    int permissionPages = 0;
    // Built from references to the launcher and the entries, so it is declared after them. Entries
    // installed in the middle of a test must still be found.
    DesktopShelfOpener opener{{.launcher = launcher, .installed = installed},
                              {.showPermissions = [this] { ++permissionPages; }}};
};

TEST_F(Opener, OpensTheDefaultCalendarApplicationAndTellsNotFoundFromFailed)
{
    // An editor of plain text opens calendar files too, but is no calendar.
    install(u"org.example.Notes"_s, u"text/plain;"_s);
    EXPECT_EQ(opener.openCalendarApp(), Result::notFound);
    EXPECT_EQ(launcher.openedApplications, QStringList());

    install(u"org.example.Agenda"_s, u"text/calendar;"_s);
    install(u"org.example.Planner"_s, u"text/calendar;"_s);
    // Two calendars are installed now, and the default entry decides for Planner.
    associate("[Default Applications]\ntext/calendar=org.example.Planner.desktop;\n");
    EXPECT_EQ(opener.openCalendarApp(), Result::opened);
    // A default that isn't installed gives way, and a removed association counts for nothing.
    associate("[Default Applications]\ntext/calendar=org.example.Missing.desktop;\n"
              "[Removed Associations]\ntext/calendar=org.example.Agenda.desktop;\n");
    EXPECT_EQ(opener.openCalendarApp(), Result::opened);
    EXPECT_EQ(launcher.openedApplications, (QStringList{u"org.example.Planner"_s, u"org.example.Planner"_s}));

    // An application is found but can't be started, which is `failed` and not `notFound`.
    launcher.succeeds = false;
    EXPECT_EQ(opener.openCalendarApp(), Result::failed);
}

TEST_F(Opener, HandsOnOnlyWebMeetingLinksAndShowsOurOwnPermissionsForPrivacy)
{
    struct Case {
        const char* link;
        bool handedOn;
    };
    for (const auto& [link, handedOn] :
         {Case{"https://meet.example.com/abc-defg", true}, Case{"http://example.com/join?id=1", true},
          Case{"file:///etc/passwd", false}, Case{"https:///no-host", false}, Case{"javascript:alert(1)", false},
          Case{"example.desktop", false}}) {
        launcher.opened.clear();
        EXPECT_EQ(opener.openMeeting(QUrl(QString::fromUtf8(link))), handedOn) << link;
        EXPECT_EQ(launcher.opened.size(), handedOn ? 1 : 0) << link;
    }
    launcher.succeeds = false;
    EXPECT_FALSE(opener.openMeeting(QUrl(u"https://meet.example.com/x"_s)));

    // Either pane leads to the same page of our own, so two requests show it twice.
    opener.openPrivacy(ShelfOpener::PrivacyPane::calendars);
    opener.openPrivacy(ShelfOpener::PrivacyPane::listenEvent);
    EXPECT_EQ(permissionPages, 2);
}

TEST(DesktopShelfWatches, FollowTheSessionTheFullScreenWindowAndTheScreens)
{
    FakeUserSession session;
    const DesktopShelfSessionWatch sessionWatch(session);
    int sessionChanges = 0;
    QObject::connect(&sessionWatch, &ShelfSessionWatch::changed, [&] { ++sessionChanges; });
    EXPECT_TRUE(sessionWatch.state().isAvailable());
    // Four separate facts change, and each must send a signal of its own.
    session.setMachineAwake(false);
    session.setScreensAwake(false);
    session.setActive(false);
    session.setLocked(true);
    EXPECT_EQ(
        sessionWatch.state(),
        (ShelfSessionState{.systemAwake = false, .displayAwake = false, .sessionActive = false, .unlocked = false}));
    EXPECT_EQ(sessionChanges, 4);

    FakeScreens screens;
    const DesktopShelfFullscreenWatch fullscreen(screens);
    const DesktopShelfScreenList list(screens);
    int fullscreenChanges = 0;
    int focusChanges = 0;
    QObject::connect(&fullscreen, &ShelfFullscreenWatch::changed, [&] { ++fullscreenChanges; });
    QObject::connect(&list, &ShelfScreenList::focusedScreenChanged, [&] { ++focusChanges; });
    // Another workspace without a full-screen window leaves the answer as it was, so no signal is
    // due.
    screens.setActiveSpace({.workspace = 2});
    EXPECT_EQ(fullscreenChanges, 0);
    screens.setActiveSpace({.workspace = 2, .isFullScreen = true});
    EXPECT_TRUE(fullscreen.activeWindowIsFullscreen());
    EXPECT_EQ(fullscreenChanges, 1);

    // The first screen has a notch of 180; the second is made without one and must report 0.
    screens.setScreens({FakeScreens::screen(7, {0, 0, 1440, 900}, 180), FakeScreens::screen(9, {1440, 0, 800, 600})});
    EXPECT_EQ(list.screens(),
              (std::vector<ShelfScreen>{{7, {0, 0, 1440, 900}, 180, 28}, {9, {1440, 0, 800, 600}, 0, 28}}));
    EXPECT_EQ(list.focusedScreen(), std::nullopt);
    screens.setActiveScreen(9);
    EXPECT_EQ(list.focusedScreen(), 9U);
    // Screen 0 stands for none. Setting 9 and clearing it make two focus changes; the new list of
    // screens before them made none.
    screens.setActiveScreen(0);
    EXPECT_EQ(list.focusedScreen(), std::nullopt);
    EXPECT_EQ(focusChanges, 2);
}

TEST(DesktopShelfPointer, TellsTheButtonsHeldAsBits)
{
    ManualClock clock;
    FakeInputState input(clock);
    const DesktopShelfPointer pointer(input);
    EXPECT_EQ(pointer.pressedButtons(), 0U);
    input.heldButtons = MouseButton::left | MouseButton::center;
    // Left is bit 0 and centre is bit 2, so bit 1 stays clear.
    EXPECT_EQ(pointer.pressedButtons(), 0b101U);
}

TEST(RecordingShelfHaptics, RemembersTheLatestRequestsAndCountsThemAll)
{
    using Pattern = ShelfHaptics::Pattern;
    RecordingShelfHaptics haptics;
    haptics.perform(Pattern::alignment);
    haptics.perform(Pattern::levelChange);
    EXPECT_EQ(haptics.recent(), (std::deque{Pattern::alignment, Pattern::levelChange}));
    // Together with the two before, kept + 2 requests are made. The two oldest drop out; had only
    // one gone, levelChange would be at the front. The count goes on regardless of what was
    // dropped.
    for (std::size_t request = 0; request < RecordingShelfHaptics::kept; ++request)
        haptics.perform(Pattern::alignment);
    EXPECT_EQ(haptics.recent().size(), RecordingShelfHaptics::kept);
    EXPECT_EQ(haptics.recent().front(), Pattern::alignment);
    EXPECT_EQ(haptics.count(), RecordingShelfHaptics::kept + 2);
}

using Phase = ShelfScrollSample::Phase;

TEST(ShelfWheelPhases, APauseEndsAGestureThatTheDesktopGaveNoPhases)
{
    ManualClock clock;
    std::vector<ShelfScrollSample> samples;
    ShelfWheelPhases wheel{clock, {.onSample = [&](const ShelfScrollSample& sample) { samples.push_back(sample); }}};

    wheel.receive({.up = 1});
    // One millisecond short of the gap, so the next movement continues the gesture. The empty
    // sample after it moves nothing and is not passed on.
    clock.advance(ShelfWheelPhases::gestureGap - 1ms);
    wheel.receive({.up = -2});
    wheel.receive({});
    EXPECT_EQ(samples,
              (std::vector<ShelfScrollSample>{{.up = 1, .phase = Phase::began}, {.up = -2, .phase = Phase::changed}}));
    // A full gap without movement ends the gesture, with a sample that carries no movement itself.
    clock.advance(ShelfWheelPhases::gestureGap);
    EXPECT_EQ(samples.back(), (ShelfScrollSample{.phase = Phase::ended}));
    EXPECT_EQ(samples.size(), 3);

    // A touchpad after a wheel begins a gesture of its own; phases that the desktop gives pass unchanged.
    samples.clear();
    wheel.receive({.up = 1});
    // The change from wheel to touchpad ends the old gesture at once, without waiting for the gap.
    // The new one ends through the pause, and its closing sample is still marked precise.
    wheel.receive({.right = 8, .up = 3, .isPrecise = true});
    clock.advance(ShelfWheelPhases::gestureGap);
    // This sample brings its own phase, and the momentum after it has none. Neither is given a
    // beginning or an end, and neither leaves an alarm waiting.
    wheel.receive({.right = 4, .isPrecise = true, .phase = Phase::changed});
    wheel.receive({.up = 2, .isPrecise = true, .isMomentum = true});
    EXPECT_EQ(samples, (std::vector<ShelfScrollSample>{{.up = 1, .phase = Phase::began},
                                                       {.phase = Phase::ended},
                                                       {.right = 8, .up = 3, .isPrecise = true, .phase = Phase::began},
                                                       {.isPrecise = true, .phase = Phase::ended},
                                                       {.right = 4, .isPrecise = true, .phase = Phase::changed},
                                                       {.up = 2, .isPrecise = true, .isMomentum = true}}));
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

} // namespace
} // namespace Pellmora
