/*
 * Feeds scroll samples one at a time to a gesture recogniser and compares the optional action
 * returned for each. A single gesture object lives through a whole story, because its locked
 * direction and collected movement carry over from sample to sample until a gesture ends or a new
 * one begins.
 */
#include <PellmoraCore/Shelf/Activities/ShelfScrollGesture.h>

#include <gtest/gtest.h>

#include <vector>

namespace Pellmora {
namespace {

using Gesture = ShelfScrollGesture;
using Phase = Gesture::Phase;
using Action = std::optional<Gesture::Action>;

// Builds a trackpad sample: precise and without momentum, so it takes part in direction locking.
Gesture::Sample pad(double right, double up, Phase phase = Phase::changed)
{
    return {.right = right, .up = up, .isPrecise = true, .phase = phase, .isMomentum = false};
}

Action volume(double delta)
{
    return Gesture::AdjustVolume{delta};
}

const Action next = Gesture::NextTrack{};
const Action previous = Gesture::PreviousTrack{};

// Actions pair with samples by position, with nullopt where a sample causes nothing. The name
// becomes the test name, so it must be unique and free of spaces.
struct Story {
    const char* name;
    std::vector<Gesture::Sample> samples;
    std::vector<Action> actions;
};

// Deltas are chosen to be exact in binary, so the volume steps compare equal.
class ShelfScrollGestureStory : public testing::TestWithParam<Story> {};

TEST_P(ShelfScrollGestureStory, GivesTheActionsOfEachSample)
{
    Gesture gesture;
    std::vector<Action> actions;
    for (const Gesture::Sample& sample : GetParam().samples)
        actions.push_back(gesture.receive(sample));
    EXPECT_EQ(actions, GetParam().actions);
}

// Wheel steps are worth 0.02 each and trackpad movement 0.004. Movement before the lock is kept: 3
// gives nothing, 3 more locks vertical and pays out 6 at once. Sideways, 10 and 30 do not yet
// switch, but 20 more makes 60 and does, once per gesture.
const Story stories[] = {
    {"WheelNotchesChangeTheVolumeAndNothingElse",
     {{.right = 5, .up = 3}, {.right = 9, .up = 0}, pad(4, 0)},
     {volume(0.02 * 3), std::nullopt, std::nullopt}},
    {"TrackpadSettlesOnVerticalAndThenStepsPerSample",
     {pad(0, 3, Phase::began), pad(0, 3), pad(0, 4), pad(2, 0)},
     {std::nullopt, volume(0.004 * 6), volume(0.004 * 4), std::nullopt}},
    {"SmallDiagonalWaitsThenLocksWithTheWholeMovement",
     {pad(4, 4, Phase::began), pad(0, 3)},
     {std::nullopt, volume(0.004 * 7)}},
    {"ATieLocksVertical", {pad(6, 6, Phase::began), pad(30, 0), pad(30, 0)}, {volume(0.004 * 6), {}, {}}},
    {"OneSwipeLeftSwitchesOnceHoweverLong",
     {pad(-10, 0, Phase::began), pad(-30, 0), pad(-20, 0), pad(-60, 0), pad(-10, 0, Phase::ended),
      pad(-60, 0, Phase::began)},
     {std::nullopt, std::nullopt, next, std::nullopt, std::nullopt, next}},
    {"ASwipeRightGoesBackAndTheEndingSampleStillCounts",
     {pad(8, 0, Phase::began), pad(42, 0, Phase::ended), pad(49, 0)},
     {std::nullopt, previous, std::nullopt}},
    {"AnEndedSampleLeavesTheNextGestureUndecided",
     {pad(0, 8, Phase::began), pad(0, 2, Phase::ended), pad(60, 0), pad(0, 1)},
     {volume(0.004 * 8), volume(0.004 * 2), previous, std::nullopt}},
    {"BeganStartsAfreshEvenWithoutAnEnd",
     {pad(0, 8, Phase::began), pad(-60, 0, Phase::began), pad(0, 8)},
     {volume(0.004 * 8), next, std::nullopt}},
    {"MomentumNeverActsNorTouchesTheState",
     {pad(0, 4, Phase::began),
      {.up = 100, .isPrecise = true, .isMomentum = true},
      {.up = 100, .isPrecise = false, .isMomentum = true},
      pad(0, 2)},
     {std::nullopt, std::nullopt, std::nullopt, volume(0.004 * 6)}},
};

INSTANTIATE_TEST_SUITE_P(, ShelfScrollGestureStory, testing::ValuesIn(stories),
                         [](const testing::TestParamInfo<Story>& info) { return info.param.name; });

TEST(ShelfScrollGesture, WheelAndMomentumSamplesLeaveTheStateAsItWas)
{
    Gesture gesture;
    std::ignore = gesture.receive(pad(0, 4, Phase::began));
    // A copy of the half-made gesture, with 4 collected and no direction yet, so any hidden change
    // shows up in the comparison.
    const Gesture before = gesture;
    std::ignore = gesture.receive({.up = 3});
    std::ignore = gesture.receive({.up = 3, .isPrecise = true, .isMomentum = true});
    EXPECT_EQ(gesture, before);
    // Ending without movement must also drop the 4 collected earlier, leaving the gesture equal to
    // a new one.
    std::ignore = gesture.receive(pad(0, 0, Phase::ended));
    EXPECT_EQ(gesture, Gesture());
}

} // namespace
} // namespace Pellmora
