/*
 * Sends scroll events to ShelfGestures and records what comes out: volume steps for a wheel, track
 * switches with haptic feedback for a precise sideways swipe. The callbacks play the device, the
 * player and the shelf's state, and the manual clock decides when a volume gesture counts as over.
 * Events come from screen 7 unless a test says otherwise.
 */
#include <PellmoraShelf/Model/ShelfGestures.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

#include <vector>

namespace Pellmora {
namespace {

using namespace Testing;
using Kind = ShelfActivityKind;
using State = ShelfPresentationState;
using Phase = ShelfScrollGesture::Phase;

struct VolumeCall {
    double delta;
    std::optional<double> base;
    bool operator==(const VolumeCall&) const = default;
};

class Gestures : public testing::Test {
protected:
    void wheel(double up) { gestures.receiveScroll({.up = up}, 7); }
    void swipe(double right, Phase phase = Phase::changed)
    {
        gestures.receiveScroll({.right = right, .isPrecise = true, .phase = phase}, 7);
    }

    ManualClock clock;
    int suppressions = 0;
    bool running = true;
    bool enabled = true;
    // What screen 7 shows; the callback reports the tray for any other screen.
    State state = State::idle();
    double level = 0.5;
    bool volumeSettable = true;
    std::vector<VolumeCall> volumeCalls;
    bool hasTrack = true;
    // Haptics and track switches share this list, so a comparison also checks that the feedback
    // comes before the switch.
    std::vector<QString> trackCalls;
    ShelfGestures gestures{
        clock,
        {.suppressHoverTray = [this] { ++suppressions; },
         .isRunning = [this] { return running; },
         .gesturesEnabled = [this] { return enabled; },
         .presentationState = [this](ShelfScreenId screen) { return screen == 7 ? state : State::tray(); },
         .applyVolumeGesture = [this](double delta, std::optional<double> base) -> std::optional<double> {
             // Recorded before the settable check, so steps that the device refuses are seen as
             // well.
             volumeCalls.push_back({delta, base});
             if (!volumeSettable)
                 return std::nullopt;
             return level = std::clamp(base.value_or(level) + delta, 0.0, 1.0);
         },
         .hasTrack = [this] { return hasTrack; },
         .hapticsEnabled = [] { return true; },
         .playHaptic = [this](ShelfHaptics::Pattern pattern) { trackCalls.push_back(rawValue(pattern)); },
         .switchTrack = [this](bool next) { trackCalls.push_back(next ? u"next"_s : u"previous"_s); }}};
};

TEST_F(Gestures, FollowsItsOwnLevelWhileScrollingAndTheDeviceAfterARest)
{
    wheel(1);
    clock.advance(500ms);
    wheel(1);
    // Each wheel step is worth 0.02. The first has no base and starts from the device's 0.5,
    // giving 0.52; the second, half a second later, builds on that 0.52.
    EXPECT_EQ(volumeCalls, (std::vector<VolumeCall>{{0.02, std::nullopt}, {0.02, 0.52}}));
    EXPECT_EQ(gestures.gestureVolume(), 0.54);

    // The rest is measured from the last step: at 999 ms the level still holds, at 1000 ms it is
    // dropped.
    clock.advance(999ms);
    EXPECT_EQ(gestures.gestureVolume(), 0.54);
    clock.advance(1ms);
    EXPECT_EQ(gestures.gestureVolume(), std::nullopt);

    // A device whose volume can't be set leaves the next step to read it again.
    volumeSettable = false;
    wheel(-1);
    wheel(-1);
    EXPECT_EQ(volumeCalls.back(), (VolumeCall{-0.02, std::nullopt}));
}

TEST_F(Gestures, SwitchesOneTrackPerSwipeWithFeedback)
{
    // These steps add up to 90 to the left but switch just once, since they belong to one swipe.
    // The swipe after it needs a new began phase and switches on a single step of 60.
    swipe(-30, Phase::began);
    swipe(-30);
    swipe(-30);
    swipe(0, Phase::ended);
    swipe(60, Phase::began);
    EXPECT_EQ(trackCalls, (std::vector{u"levelChange"_s, u"next"_s, u"levelChange"_s, u"previous"_s}));

    hasTrack = false;
    swipe(-60, Phase::began);
    EXPECT_EQ(trackCalls.size(), 4U);
}

TEST_F(Gestures, TakeNoEffectWhereTheyDontBelongButAlwaysHoldTheHoverTrayBack)
{
    const struct {
        State state;
        bool acts;
    } cases[] = {
        {State::idle(), true},
        {State::compact(Kind::music), true},
        {State::hover(Kind::calendar), true},
        {State::tray(), false},
        {State::hover(Kind::agents), false},
        {State::hover(Kind::approval), false},
        {State::hover(Kind::itemUpdate), false},
    };
    // The tray and the cards for agents, approval and item updates take no volume gesture; the
    // index printed on failure names the case.
    for (const auto& c : cases) {
        state = c.state;
        volumeCalls.clear();
        wheel(1);
        EXPECT_EQ(volumeCalls.size(), c.acts ? 1U : 0U) << (&c - cases);
    }
    state = State::idle();
    running = false;
    wheel(1);
    running = true;
    enabled = false;
    wheel(1);
    enabled = true;
    // Screen 8 reports the tray, so the idle state of screen 7 doesn't help this event.
    gestures.receiveScroll({.up = 1}, 8);
    // Nothing cleared the list since the loop, so this relies on its last case being one that
    // doesn't act.
    EXPECT_TRUE(volumeCalls.empty());
    // Seven cases and the three blocked events make ten, each holding the hover tray back once.
    EXPECT_EQ(suppressions, std::ssize(cases) + 3);
}

} // namespace
} // namespace Pellmora
