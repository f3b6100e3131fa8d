/*
 * Tests how the shelf opens calendar applications, meeting links and the permissions page, and how
 * it records haptic requests, groups wheel events and notices a new minute. The workspace tests
 * write desktop entries and MIME associations below the home folder and read the outcome from a
 * fake launcher. The wheel and minute tests move a manual clock themselves, so their results do
 * not depend on real time. The minute test also changes the time zone of the whole process and
 * sets it again at its end.
 */
#include <PellmoraDesktop/Applications/DesktopEntries.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Shelf/Haptics/ShelfHaptics.h>
#include <PellmoraPlatform/Shelf/Input/ShelfWheelGestures.h>
#include <PellmoraPlatform/Shelf/Time/ShelfMinuteClock.h>
#include <PellmoraPlatform/Shelf/Workspace/ShelfWorkspace.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using Opening = ShelfWorkspace::Opening;

class Workspace : public testing::Test {
protected:
    // Writes a desktop entry named after the ID, with `true` as a harmless command. `mimeTypes` is
    // a list in which each type ends with a semicolon.
    void install(const QString& id, const QString& mimeTypes) const
    {
        Files::createFolders(applications);
        Files::writeAtomically(applications + u'/' + id + u".desktop"_s,
                               "[Desktop Entry]\nType=Application\nName=" + id.toUtf8()
                                   + "\nExec=true\nMimeType=" + mimeTypes.toUtf8() + '\n');
    }

    QString applications = QDir::homePath() + u"/.local/share/applications"_s;
    FakeLauncher launcher;
    DesktopEntries installed;
    int permissionPages = 0;
    // Declared after the launcher and the entries it is given, so both exist before it and outlive
    // it.
    ShelfWorkspace workspace{launcher, installed, {.showPermissions = [this] { ++permissionPages; }}};
};

TEST_F(Workspace, OpensTheDefaultCalendarApplicationAndTellsNotFoundFromFailed)
{
    // No installed application takes text/calendar yet, so the launcher must not even be asked.
    EXPECT_EQ(workspace.openCalendarApplication(), Opening::notFound);
    EXPECT_EQ(launcher.openedApplications, QStringList());

    install(u"org.example.Notes"_s, u"text/plain;"_s);
    install(u"org.example.Agenda"_s, u"text/calendar;"_s);
    install(u"org.example.Planner"_s, u"text/calendar;"_s);
    Files::createFolders(QDir::homePath() + u"/.config"_s);
    // Two applications take calendars, and the default decides for Planner. Notes takes plain text
    // only and is no candidate.
    Files::writeAtomically(QDir::homePath() + u"/.config/mimeapps.list"_s,
                           "[Default Applications]\ntext/calendar=org.example.Planner.desktop;\n");
    EXPECT_EQ(workspace.openCalendarApplication(), Opening::opened);
    // The default now names an application that is not installed, and Agenda's association is
    // removed, which leaves Planner. The same `workspace` has to notice the rewritten file.
    Files::writeAtomically(QDir::homePath() + u"/.config/mimeapps.list"_s,
                           "[Default Applications]\ntext/calendar=org.example.Missing.desktop;\n"
                           "[Removed Associations]\ntext/calendar=org.example.Agenda.desktop;\n");
    EXPECT_EQ(workspace.openCalendarApplication(), Opening::opened);
    EXPECT_EQ(launcher.openedApplications, (QStringList{u"org.example.Planner"_s, u"org.example.Planner"_s}));

    // An application is found but cannot be launched, which callers can tell from finding none.
    launcher.succeeds = false;
    EXPECT_EQ(workspace.openCalendarApplication(), Opening::failed);
}

TEST_F(Workspace, HandsOnOnlyWebMeetingLinksAndShowsOurOwnPermissionsForPrivacy)
{
    struct Case {
        const char* link;
        bool handedOn;
    };
    for (const auto& [link, handedOn] :
         {Case{"https://meet.example.com/abc-defg", true}, Case{"http://example.com/join?id=1", true},
          Case{"file:///etc/passwd", false}, Case{"https:///no-host", false}, Case{"javascript:alert(1)", false},
          Case{"example.desktop", false}}) {
        // Emptied for each case, so the size below is 1 or 0 for this link alone.
        launcher.opened.clear();
        EXPECT_EQ(workspace.openMeetingLink(QUrl(QString::fromUtf8(link))), handedOn) << link;
        EXPECT_EQ(launcher.opened.size(), handedOn ? 1 : 0) << link;
    }
    // A link that passes the check still gives false when the launcher fails.
    launcher.succeeds = false;
    EXPECT_FALSE(workspace.openMeetingLink(QUrl(u"https://meet.example.com/x"_s)));

    workspace.openPrivacy(u"Privacy_Calendars"_s);
    workspace.openPrivacy(u"Privacy_Bluetooth"_s);
    // Different privacy names lead to the same callback, once per call.
    EXPECT_EQ(permissionPages, 2);
}

TEST(ShelfHaptics, RemembersTheLatestRequestsAndCountsThemAll)
{
    ShelfHaptics haptics;
    haptics.perform(ShelfHapticPattern::alignment);
    haptics.perform(ShelfHapticPattern::levelChange);
    EXPECT_EQ(haptics.recent(), (std::deque{ShelfHapticPattern::alignment, ShelfHapticPattern::levelChange}));
    // These requests push out both earlier ones. The list stays at `kept` entries with the newest
    // at the back, while the count goes on to `kept` + 2.
    for (std::size_t request = 0; request < ShelfHaptics::kept; ++request)
        haptics.perform(ShelfHapticPattern::alignment);
    EXPECT_EQ(haptics.recent().size(), ShelfHaptics::kept);
    EXPECT_EQ(haptics.recent().back(), ShelfHapticPattern::alignment);
    EXPECT_EQ(haptics.count(), ShelfHaptics::kept + 2);
}

using Phase = ShelfWheelGestures::Phase;
using Sample = ShelfWheelGestures::Sample;

TEST(ShelfWheelGestures, ANotchIsOneAndAPauseEndsTheGesture)
{
    ManualClock clock;
    std::vector<Sample> samples;
    ShelfWheelGestures wheel{clock, {.onSample = [&](const Sample& sample) { samples.push_back(sample); }}};

    // Qt reports 120 for one notch of a common wheel, which becomes 1. The second argument holds
    // pixels and is empty for such a wheel; the third reverses the direction, so 240 becomes -2
    // below.
    wheel.receive({0, 120}, {}, false);
    // One millisecond short of the gap, so the next event continues the gesture instead of
    // beginning another.
    clock.advance(ShelfWheelGestures::gestureGap - 1ms);
    wheel.receive({0, 240}, {}, true);
    wheel.receive({120, 0}, {}, false);
    // An event without movement produces no sample.
    wheel.receive({}, {}, false);
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.up = -2, .phase = Phase::changed},
                                            {.right = -1, .phase = Phase::changed}}));
    // The gap counts from the latest event, not from the start of the gesture.
    clock.advance(ShelfWheelGestures::gestureGap);
    EXPECT_EQ(samples.back(), (Sample{.phase = Phase::ended}));
    EXPECT_EQ(samples.size(), 4);

    // A touchpad reports points, and a change of device ends the gesture under way first.
    samples.clear();
    wheel.receive({0, 120}, {}, false);
    // Once pixels are present they decide: -8 and 3 become right 8 and up 3, and the angle of 30
    // is ignored. The notched gesture has to end before this one begins, although no time has
    // passed.
    wheel.receive({0, 30}, {-8, 3}, false);
    clock.advance(ShelfWheelGestures::gestureGap);
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.phase = Phase::ended},
                                            {.right = 8, .up = 3, .isPrecise = true, .phase = Phase::began},
                                            {.isPrecise = true, .phase = Phase::ended}}));
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST(ShelfMinuteClock, AnnouncesOnlyANewMinuteOnTheClockFace)
{
    // Read before TZ is changed, because afterwards the system zone would already be the test's
    // own.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    qputenv("TZ", "UTC");
    ManualClock clock;
    clock.setWallTime(QDateTime({2026, 1, 5}, {10, 15, 59, 600}, Qt::UTC));
    ShelfMinuteClock minutes(clock, nullptr);
    int announced = 0;
    QObject::connect(&minutes, &ShelfMinuteClock::minuteChanged, [&] { ++announced; });

    std::vector<bool> changes;
    // The first tick leads from 10:15:59.600 to 10:16:00.600, a new minute. The other 59 end at
    // 10:16:59.600, still within it, so there is one change and it comes first.
    for (int tick = 0; tick < 60; ++tick) {
        clock.advance(1s);
        changes.push_back(minutes.read());
    }
    EXPECT_TRUE(changes.front());
    EXPECT_EQ(std::ranges::count(changes, true), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(minutes.now(), QDateTime({2026, 1, 5}, {10, 16, 59, 600}, Qt::UTC));

    // Setting the clock back is a new minute too.
    clock.setWallTime(QDateTime({2026, 1, 5}, {9, 17, 0}, Qt::UTC));
    EXPECT_TRUE(minutes.read());
    // The read before has taken up the change, so asking again without a new one gives false.
    EXPECT_FALSE(minutes.read());

    // And so is a zone half an hour off, with the clock unmoved.
    qputenv("TZ", "Asia/Kolkata");
    // 09:17 in UTC is 14:47 at an offset of five and a half hours, so the minute shown differs
    // though the instant does not.
    EXPECT_TRUE(minutes.read());
    qputenv("TZ", zone.id());
}

} // namespace
} // namespace Pellmora
