/*
 * Tests notices and the focus timer without a model: each gets its surroundings as callbacks,
 * which the fixtures answer from plain members and record in a list. A test changes a member such
 * as running or minutes, calls the object and compares the recorded calls, order included. Notices
 * read a hand-moved clock, while the focus timer asks its now callback and ends a session when
 * evaluate is called.
 */
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraShelf/Model/ShelfFocusTimer.h>
#include <PellmoraShelf/Model/ShelfNotices.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

#include <vector>

namespace Pellmora {
namespace {

using namespace Testing;
using Kind = ShelfActivityKind;

struct Lease {
    Kind kind;
    double seconds;
    bool operator==(const Lease&) const = default;
};

class Notices : public testing::Test {
protected:
    ShelfNotice notice(const QString& text, double duration = 5)
    {
        return *ShelfNotice::make(text, u"bell"_s, duration);
    }

    ManualClock clock;
    bool running = true;
    bool available = true;
    std::vector<Lease> leases;
    // Declared last because it takes the clock and its callbacks read the members above. Members
    // are destroyed in reverse order, so it goes before they do.
    ShelfNotices notices{clock,
                         {.isRunning = [this] { return running; },
                          .presentationAvailable = [this] { return available; },
                          .show = [this](Kind kind, double seconds) { leases.push_back({kind, seconds}); }}};
};

TEST_F(Notices, SaysWhyANoticeCantBeShown)
{
    running = false;
    EXPECT_EQ(notices.post(notice(u"a"_s)), L10n::translate(u"刘海栏已停用，消息没有显示。"_s));
    running = true;
    available = false;
    EXPECT_EQ(notices.post(notice(u"a"_s)),
              L10n::translate(u"刘海栏当前不可见（全屏或没有合适的屏幕），消息没有显示。"_s));
    EXPECT_EQ(notices.current(), std::nullopt);
    EXPECT_TRUE(leases.empty());
}

TEST_F(Notices, ShowsSixAMinuteAndDropsTheRestSilently)
{
    int changes = 0;
    QObject::connect(&notices, &ShelfNotices::changed, [&] { ++changes; });
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(notices.post(notice(QString::number(index), 7)), std::nullopt);
        clock.advance(1s);
    }
    // The seventh post falls within the same minute and is dropped, yet it returned nullopt like
    // the others. The 7 s asked for arrive at show as 5.
    EXPECT_EQ(leases, std::vector<Lease>(6, {Kind::notice, 5}));
    EXPECT_EQ(notices.current()->text, u"5"_s);
    EXPECT_EQ(changes, 6);

    // Seven seconds have passed since the first post, so 53 more make a full minute and free its
    // place.
    clock.advance(53s);
    EXPECT_EQ(notices.post(notice(u"new"_s)), std::nullopt);
    EXPECT_EQ(notices.current()->text, u"new"_s);

    notices.clear();
    EXPECT_EQ(notices.current(), std::nullopt);
}

TEST_F(Notices, DoesNotRepeatATextWithinHalfAMinute)
{
    std::ignore = notices.post(notice(u"same"_s));
    clock.advance(10s);
    std::ignore = notices.post(notice(u"same"_s));
    // The third post comes 31 s after the first, so it shows. If the dropped repeat at 10 s had
    // counted, just 21 s would have passed and this one would be dropped too.
    clock.advance(21s);
    std::ignore = notices.post(notice(u"same"_s));
    EXPECT_EQ(leases.size(), 2U);
}

class FocusTimer : public testing::Test {
protected:
    // Seconds count from start, not from the previous call.
    void tickTo(qint64 seconds) { now = start.addSecs(seconds), timer.evaluate(); }

    const QDateTime start{QDate(2026, 3, 1), QTime(9, 0), Qt::UTC};
    QDateTime now = start;
    bool running = true;
    qint64 minutes = 25;
    bool haptics = true;
    std::vector<QString> calls;
    // show sets this end and hasLease compares it strictly, so a lease of eight seconds is already
    // over at the eighth.
    std::optional<QDateTime> focusLeaseEnd;
    ShelfFocusTimer timer{{
        .isRunning = [this] { return running; },
        .now = [this] { return now; },
        .focusMinutes = [this] { return minutes; },
        .hapticsEnabled = [this] { return haptics; },
        .playHaptic = [this](ShelfHaptics::Pattern pattern) { calls.push_back(u"haptic "_s + rawValue(pattern)); },
        .onFocusChange = [this](bool on) { calls.push_back(on ? u"focus on"_s : u"focus off"_s); },
        .reselect = [this] { calls.push_back(u"reselect"_s); },
        .presentationChanged = [this] { calls.push_back(u"presentation"_s); },
        .show =
            [this](Kind kind, double seconds) {
                calls.push_back(u"show "_s + rawValue(kind));
                focusLeaseEnd = now.addMSecs(static_cast<qint64>(seconds * 1000));
            },
        .hasLease = [this](Kind kind) { return kind == Kind::focus && focusLeaseEnd && *focusLeaseEnd > now; },
    }};
};

TEST_F(FocusTimer, RunsOnlyWhileTheShelfRunsAndLastsAtLeastAMinute)
{
    running = false;
    timer.start();
    EXPECT_EQ(timer.session(), std::nullopt);

    running = true;
    // Zero minutes is raised to one, which puts the end at 60 s.
    minutes = 0;
    timer.start();
    EXPECT_EQ(timer.session()->end, start.addSecs(60));
    EXPECT_EQ(calls, (std::vector{u"focus on"_s, u"reselect"_s, u"presentation"_s}));

    // A second start restarts from now and says so again.
    minutes = 25;
    now = start.addSecs(30);
    timer.start();
    EXPECT_EQ(timer.session()->end, start.addSecs(30 + 25 * 60));
    EXPECT_EQ(std::ranges::count(calls, u"focus on"_s), 2);
}

TEST_F(FocusTimer, CelebratesASessionThatEndsOnTheClockForEightSeconds)
{
    timer.start();
    calls.clear();
    tickTo(25 * 60 - 1);
    EXPECT_TRUE(timer.session());
    EXPECT_FALSE(timer.isFinishedShown());

    // The end itself, 1500 s, already counts as over. Ending on the clock calls show where a stop
    // by hand calls reselect and presentation.
    tickTo(25 * 60);
    EXPECT_EQ(timer.session(), std::nullopt);
    EXPECT_EQ(calls, (std::vector{u"focus off"_s, u"haptic generic"_s, u"show focus"_s}));
    EXPECT_TRUE(timer.isFinishedShown());
    tickTo(25 * 60 + 7);
    EXPECT_TRUE(timer.isFinishedShown());
    // The finished state goes with its lease, and nothing further is called.
    tickTo(25 * 60 + 8);
    EXPECT_FALSE(timer.isFinishedShown());
    EXPECT_EQ(calls.size(), 3U);
}

TEST_F(FocusTimer, EndsQuietlyWhenStoppedByHandOrWithoutHaptics)
{
    // With no session, a stop does nothing and reports nothing.
    timer.stop();
    EXPECT_TRUE(calls.empty());

    timer.start();
    calls.clear();
    timer.stop();
    EXPECT_EQ(calls, (std::vector{u"focus off"_s, u"reselect"_s, u"presentation"_s}));
    EXPECT_FALSE(timer.isFinishedShown());

    haptics = false;
    timer.start();
    calls.clear();
    // One minute late, the evaluation still ends and celebrates the session; just the haptic is
    // left out.
    tickTo(26 * 60);
    EXPECT_EQ(calls, (std::vector{u"focus off"_s, u"show focus"_s}));
}

} // namespace
} // namespace Pellmora
