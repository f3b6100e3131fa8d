/*
 * Checks when a change in the menu bar's windows leads to a new read. The reindexer samples a
 * signature on the manual clock and reads once it has settled. The window number is the whole
 * signature, so raising it is a change, and a read takes 100 milliseconds.
 */
#include <PellmoraApp/Discovery/MenuBarReindexer.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

struct MenuBarReindexerTest : testing::Test {
    MenuBarReindexerTest()
    {
        reindexer.start();
        // A second start must not add a second watch. The second that follows lets the watch take
        // note of the first signature.
        reindexer.start();
        clock.advance(1s);
    }

    void changeAndWait(Duration time)
    {
        ++window;
        clock.advance(time);
    }

    ManualClock clock;
    std::uint32_t window = 1;
    bool eligible = true;
    bool held = false;
    double pace = 1.0;
    int reads = 0;
    MenuBarReindexer reindexer{{.signature = [this] { return MenuBarReindexer::Signature{window}; },
                                .eligible = [this] { return eligible; },
                                .held = [this] { return held; },
                                .pace = [this] { return pace; },
                                .read = [this] { return clock.sleep(100ms); },
                                .onFinished = [this] { ++reads; }},
                               clock};
};

TEST_F(MenuBarReindexerTest, AChangeIsReadOnceWhenItHasSettledOrHasGoneOnTooLong)
{
    changeAndWait(2s);
    EXPECT_TRUE(reindexer.reading());
    clock.advance(10s);
    EXPECT_EQ(reads, 1);

    // The signature changes with each sample and never settles, yet a read has begun by the sixth.
    for (int sample = 0; sample < 6; ++sample)
        changeAndWait(1s);
    EXPECT_EQ(reads, 1);
    clock.advance(100ms);
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(reindexer.reading());
}

TEST_F(MenuBarReindexerTest, TheWatchKeepsToWholeSecondsThoughAReadEndsBetweenThem)
{
    changeAndWait(2s);
    clock.advance(100ms); // The read ends a tenth of a second past a whole one.
    ASSERT_EQ(reads, 1);

    // Counted from the first change, the read ran from 2.0 to 2.1 seconds. This wait ends at 2.9,
    // and the next read begins at 3.0 rather than at 3.1.
    changeAndWait(800ms);
    EXPECT_FALSE(reindexer.reading());
    clock.advance(100ms);
    EXPECT_TRUE(reindexer.reading()) << "The other loops wake the program on whole seconds.";
}

TEST_F(MenuBarReindexerTest, AChangeDuringAHoldIsReadLaterButOneWhileIneligibleIsNot)
{
    eligible = false;
    // A change while ineligible is taken as the new normal, so it is not made up for. One during a
    // hold stays owed and is read once the hold ends.
    changeAndWait(5s);
    eligible = true;
    clock.advance(5s);
    held = true;
    changeAndWait(5s);
    EXPECT_EQ(reads, 0);
    held = false;
    clock.advance(5s);
    EXPECT_EQ(reads, 1);
}

TEST_F(MenuBarReindexerTest, ASlowerPaceStretchesTheWaitAndAStopEndsIt)
{
    pace = 2.0;
    changeAndWait(2500ms);
    EXPECT_TRUE(reindexer.reading());
    // Stopping in the middle of a read abandons it, so it is never counted as finished, and later
    // changes go unnoticed.
    reindexer.stop();
    EXPECT_FALSE(reindexer.reading());
    changeAndWait(10s);
    EXPECT_EQ(reads, 0);
}

} // namespace
} // namespace Pellmora::Testing
