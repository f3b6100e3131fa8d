/*
 * Checks that WheelNotches turns wheel angles into whole notches of 120, keeping a remainder until
 * the wheel turns back.
 */
#include <PellmoraDesktop/Tray/Embedded/WheelNotches.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

struct Turns {
    const char* name;
    std::vector<int> turns;
    std::vector<int> notches;
};

class WheelNotchesTest : public testing::TestWithParam<Turns> {};

TEST_P(WheelNotchesTest, CountsWholeNotches)
{
    WheelNotches wheel;
    std::vector<int> notches;
    for (const int turn : GetParam().turns)
        notches.push_back(wheel.add(turn));
    EXPECT_EQ(notches, GetParam().notches);
}

// In RemainderCarriesOver the sums are 100, 200 and 180, which give 0, 1 and 1 and leave 60. The
// -50 drops that 60 and starts anew, so it gives 0.
INSTANTIATE_TEST_SUITE_P(
    , WheelNotchesTest,
    testing::Values(Turns{"Coarse", {120, -120, 240}, {1, -1, 2}},
                    Turns{"EighthsOfANotch", {15, 15, 15, 15, 15, 15, 15, 15, 15}, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
                    Turns{"RemainderCarriesOver", {100, 100, 100, -50}, {0, 1, 1, 0}},
                    Turns{"TurningBackDropsTheRemainder", {100, -100, -20, 100}, {0, 0, -1, 0}},
                    Turns{"None", {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Pellmora
