/*
 * Checks a focus session as a pure function of its start, its end and the time passed in, so no
 * clock has to run.
 */
#include <PellmoraCore/Shelf/Focus/ShelfFocusSession.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

const QDateTime start{QDate(2026, 3, 1), QTime(9, 0), Qt::UTC};

TEST(ShelfFocusSession, CountsMinutesLeftRoundedUp)
{
    const auto session = ShelfFocusSession::starting(start, 25);
    // A started minute counts whole: at 61 s there are 1439 s left, 23.98 minutes, which gives 24.
    // The count stops at 0 after the end but has no upper limit, so a minute before the start
    // gives 26.
    const struct {
        qint64 seconds;
        qint64 minutesLeft;
    } cases[] = {{0, 25}, {1, 25}, {60, 24}, {61, 24}, {24 * 60 + 59, 1}, {25 * 60, 0}, {26 * 60, 0}, {-60, 26}};
    for (const auto& c : cases)
        EXPECT_EQ(session.minutesRemaining(start.addSecs(c.seconds)), c.minutesLeft) << c.seconds << " s";
}

TEST(ShelfFocusSession, HoldsItsProgressBetweenNothingAndDone)
{
    const auto session = ShelfFocusSession::starting(start, 10);
    EXPECT_EQ(session.progress(start.addSecs(-30)), 0);
    EXPECT_EQ(session.progress(start.addSecs(150)), 0.25);
    EXPECT_FALSE(session.isFinished(start.addSecs(599)));
    EXPECT_TRUE(session.isFinished(start.addSecs(600)));
    EXPECT_EQ(session.progress(start.addSecs(600)), 1);
    EXPECT_EQ(session.progress(start.addSecs(9000)), 1);
    // Zero length leaves nothing to divide by, so such a session is done even before its start.
    EXPECT_EQ((ShelfFocusSession{start, start}).progress(start.addSecs(-5)), 1);
}

TEST(ShelfFocusSession, LastsAtLeastAMinute)
{
    for (const qint64 minutes : {0, -5})
        EXPECT_EQ(ShelfFocusSession::starting(start, minutes).end, start.addSecs(60));
}

} // namespace
} // namespace Pellmora
