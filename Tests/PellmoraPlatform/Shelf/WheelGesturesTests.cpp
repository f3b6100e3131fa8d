/*
 * Sends wheel and touchpad events to a gesture recogniser and compares the samples it passes to a
 * callback. No event marks the end of a gesture; it ends when the manual clock has moved a full
 * gap past the latest event or when the kind of device changes.
 */
#include <PellmoraPlatform/Shelf/Input/ShelfWheelGestures.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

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
    clock.advance(ShelfWheelGestures::gestureGap - 1ms);
    // Two notches in one event stay one sample, and the reversed flag makes it -2.
    wheel.receive({0, 240}, {}, true);
    wheel.receive({120, 0}, {}, false);
    wheel.receive({}, {}, false);
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.up = -2, .phase = Phase::changed},
                                            {.right = -1, .phase = Phase::changed}}));
    clock.advance(ShelfWheelGestures::gestureGap);
    EXPECT_EQ(samples.back(), (Sample{.phase = Phase::ended}));
    // Three events with movement and one ending make four; the empty event adds nothing.
    EXPECT_EQ(samples.size(), 4);

    // A touchpad reports points, and a change of device ends the gesture under way first.
    samples.clear();
    wheel.receive({0, 120}, {}, false);
    wheel.receive({0, 30}, {-8, 3}, false);
    clock.advance(ShelfWheelGestures::gestureGap);
    EXPECT_EQ(samples, (std::vector<Sample>{{.up = 1, .phase = Phase::began},
                                            {.phase = Phase::ended},
                                            {.right = 8, .up = 3, .isPrecise = true, .phase = Phase::began},
                                            {.isPrecise = true, .phase = Phase::ended}}));
    // With both gestures ended, no timer may be left waiting.
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

} // namespace
} // namespace Pellmora
