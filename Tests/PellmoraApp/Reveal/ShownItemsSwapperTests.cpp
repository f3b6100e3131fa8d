/*
 * Checks the order and timing of the moves that ShownItemsSwapper asks for, with a place hook that
 * takes one second of manual time and succeeds as often as landings allows. Placements and
 * callbacks are written to heard in order, which is what the tests compare.
 */
#include <PellmoraApp/Reveal/ShownItemsSwapper.h>
#include <Support/Core/NumberedID.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

struct ShownItemsSwapperTest : testing::Test {
    void swap()
    {
        QList<ShownItemsSwap::Node> shown;
        for (const uint number : {1u, 2u, 3u})
            shown.append({.id = id(number), .minX = number * 30.0, .movable = true, .anchorable = true});
        swapper.swap(shown, ids({1, 2, 3}), [this] { heard.append(u"then"_s); });
    }

    ManualClock clock;
    ShownItemsSwapper swapper{
        clock,
        {.place = [this](QUuid item, auto, auto) -> Task<bool> {
             heard.append(QString::number(item.data1));
             co_await clock.sleep(1s);
             co_return landings-- > 0;
         },
         .onRestoreAbandoned = [this](int count) { heard.append(u"abandoned %1"_s.arg(count)); }}};
    int landings = 100;
    QStringList heard;
};

TEST_F(ShownItemsSwapperTest, ARestoreLetsTheRunningMoveLandAndThenUndoesIt)
{
    swap();
    clock.advance(500ms);
    // Item 1 is half-way, lands at 1 s and is moved back by 2 s; the second restore adds no move.
    swapper.restore();
    swapper.restore();
    clock.advance(2s);
    EXPECT_EQ(heard.join(' '), "1 then 1");
    EXPECT_FALSE(swapper.busy());
}

TEST_F(ShownItemsSwapperTest, ItemsThatWillNotGoBackAreGivenUpAfterThreePasses)
{
    landings = 2;
    swap();
    clock.advance(5s);
    swap();
    settle();
    EXPECT_EQ(std::exchange(heard, {}).join(' '), "1 2 3 then then");
    EXPECT_EQ(swapper.swapped(), ids({1, 2}));

    swapper.restore();
    // A pass stops at its first failure, so three passes make three tries of 1 s; the rest of the
    // 13 s is waiting.
    clock.advance(12'999ms);
    EXPECT_EQ(heard.size(), 3);
    clock.advance(1ms);
    EXPECT_EQ(heard.last(), "abandoned 2");
    EXPECT_FALSE(swapper.busy());
}

} // namespace
} // namespace Pellmora::Testing
