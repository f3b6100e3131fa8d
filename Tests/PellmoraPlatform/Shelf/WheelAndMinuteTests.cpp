/*
 * Feeds wheel events to a gesture recogniser and moments to a minute clock, and checks what each
 * announces. Both take their time from a manual clock, which stands still between the calls that
 * move it. Wheel samples arrive through a callback, while new minutes are seen both as a signal
 * and as the result of read(). The minute test replaces TZ for the whole process, so it must set
 * it again before it ends.
 */
#include <PellmoraPlatform/Shelf/Input/ShelfWheelGestures.h>
#include <PellmoraPlatform/Shelf/Time/ShelfMinuteClock.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

using Phase = ShelfWheelGestures::Phase;
using Sample = ShelfWheelGestures::Sample;

TEST(ShelfWheelGestures, ANotchIsOneAndAPauseEndsTheGesture)
{
    ManualClock clock;
    std::vector<Sample> samples;
    ShelfWheelGestures wheel{clock, {.onSample = [&](const Sample& sample) { samples.push_back(sample); }}};

    wheel.receive({0, 120}, {}, false);
    // The pause stays just under the limit, so `began` is not sent a second time.
    clock.advance(ShelfWheelGestures::gestureGap - 1ms);
    wheel.receive({0, 240}, {}, true);
    // A sideways notch joins the gesture already under way, and its sign is turned: 120 becomes
    // right -1.
    wheel.receive({120, 0}, {}, false);
    wheel.receive({}, {}, false);
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.up = -2, .phase = Phase::changed},
                                            {.right = -1, .phase = Phase::changed}}));
    clock.advance(ShelfWheelGestures::gestureGap);
    EXPECT_EQ(samples.back(), (Sample{.phase = Phase::ended}));
    EXPECT_EQ(samples.size(), 4);

    // A touchpad reports points, and a change of device ends the gesture under way first.
    samples.clear();
    wheel.receive({0, 120}, {}, false);
    wheel.receive({0, 30}, {-8, 3}, false);
    clock.advance(ShelfWheelGestures::gestureGap);
    // Each `ended` sample has no movement but keeps the precision of its gesture, so the last one
    // is still marked precise.
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.phase = Phase::ended},
                                            {.right = 8, .up = 3, .isPrecise = true, .phase = Phase::began},
                                            {.isPrecise = true, .phase = Phase::ended}}));
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST(ShelfMinuteClock, AnnouncesOnlyANewMinuteOnTheClockFace)
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    qputenv("TZ", "UTC");
    ManualClock clock;
    // Starts 400 ms before a full minute, so the first one-second tick crosses it and the
    // remaining 59 do not reach the next.
    clock.setWallTime(QDateTime({2026, 1, 5}, {10, 15, 59, 600}, Qt::UTC));
    ShelfMinuteClock minutes(clock, nullptr);
    int announced = 0;
    QObject::connect(&minutes, &ShelfMinuteClock::minuteChanged, [&] { ++announced; });

    std::vector<bool> changes;
    for (int tick = 0; tick < 60; ++tick) {
        clock.advance(1s);
        changes.push_back(minutes.read());
    }
    EXPECT_TRUE(changes.front());
    EXPECT_EQ(std::ranges::count(changes, true), 1);
    // The signal fires once as well, not on every read.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(minutes.now(), QDateTime({2026, 1, 5}, {10, 16, 59, 600}, Qt::UTC));

    // Setting the clock back is a new minute too.
    clock.setWallTime(QDateTime({2026, 1, 5}, {9, 17, 0}, Qt::UTC));
    // What counts is that the minute differs, not that it is later: the clock has gone from 10:16
    // back to 9:17.
    EXPECT_TRUE(minutes.read());
    EXPECT_FALSE(minutes.read());

    // And so is a zone half an hour off, with the clock unmoved.
    qputenv("TZ", "Asia/Kolkata");
    EXPECT_TRUE(minutes.read());
    qputenv("TZ", zone.id());
}

} // namespace
} // namespace Pellmora
