/*
 * Arranges the items of real tray programs with real input, and checks that the order comes out
 * right, that the user's own input stops a move cleanly, and that no program notices a click. The
 * layout stack runs on a manual clock while the desktop runs in real time, so a test can advance
 * the drivers up to a press, act while the button is down, and then let them finish. Orders are
 * written as text: a letter for each item, with [ and | for the two boundaries between the
 * sections.
 */
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraPlatform/Input/MenuBarInputState.h>
#include <PellmoraPlatform/Input/MenuBarItemClicker.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/SampleTray.h>
#include <Support/Platform/LayoutStack.h>

#include <deque>

namespace Pellmora {
namespace {

using namespace Testing;

/// Real tray programs and real input. The drivers run on a manual clock, so that a test can hold a move in mid-air.
class ArrangementTest : public testing::Test {
protected:
    void start(int programs)
    {
        for (int number = 0; number < programs; ++number)
            trays.emplace_back(number);
        for (const auto& tray : trays)
            live.itemOf(tray);
        stack.emplace(live.menuBar(), live.facilities(), live.defaults, clock);
        RealInput::moveTo(pointer);
        // Moving the pointer is itself real input, so the quiet has to be awaited after it.
        waitForQuiet();
    }

    void waitForQuiet() const
    {
        // A failed ASSERT leaves this helper alone, not the test that called it.
        ASSERT_TRUE(eventually([&] { return MenuBarInputState::quiet(live.facilities().input, 200ms); }));
    }

    /// Arranges, and does something between the first press and its release.
    LayoutResult arrangeInterrupted(const QString& wanted, const std::function<void()>& interruption)
    {
        bool pressed = false;
        // The tap watches the real event stream, so `pressed` turns true when the press has
        // arrived and not merely when it was posted.
        const auto tap =
            live.facilities().events.addTap({InputEventType::leftMouseDown}, [&](auto&) { pressed = true; });
        Running run(stack->arrange(wanted));
        // Goes from alarm to alarm and stops as soon as the press is seen. If the alarms run out
        // first, the check below fails once the run has ended.
        while (!pressed && clock.advanceToNextAlarm()) {}
        EXPECT_FALSE(run.isFinished());
        interruption();
        while (clock.advanceToNextAlarm()) {}
        return run.result();
    }

    // Ends the programs in order to read their output, so it has to be the last step of a test.
    void expectNoProgramWasClicked()
    {
        for (auto& tray : trays) {
            tray.terminate();
            EXPECT_THAT(tray.output().toStdString(),
                        Not(AnyOf(testing::HasSubstr("Activate"), testing::HasSubstr("menu"))));
        }
    }

    const QPointF pointer{400, 300};
    LiveDesktop live;
    ManualClock clock;
    // A deque leaves its elements in place as it grows at the end, so references to earlier trays
    // stay valid.
    std::deque<SampleTray> trays;
    // Made in start(), once the trays exist, and destroyed before them because it is declared
    // last.
    std::optional<LayoutStack> stack;
};

TEST_F(ArrangementTest, TwelveItemsGoIntoThreeSectionsUnnoticed)
{
    start(12);
    // Twelve letters in sections of 3, 4 and 5; the second order has sections of 5, 3 and 4.
    const QString wanted = "KCF[ALDH|JBIEG";
    EXPECT_EQ(clock.run(stack->arrange(wanted)).outcome, LayoutOutcome::completed());
    EXPECT_EQ(stack->text(), wanted);

    // Boundaries this wide push the sections to their left out of view, so the second round has to
    // reach items that are off screen.
    await(stack->sections.setWidths({10'000, 10'000}));
    const QString turned = "GEIBJ[FCK|HDLA";
    EXPECT_EQ(clock.run(stack->arrange(turned)).outcome, LayoutOutcome::completed());
    EXPECT_EQ(stack->text(), turned);

    EXPECT_THAT(runProgram("xdotool", {"getmouselocation"}).toStdString(), testing::StartsWith("x:400 y:300 "));
    expectNoProgramWasClicked();
}

TEST_F(ArrangementTest, RealInputStopsAMoveAndLeavesNothingHeld)
{
    start(3);
    // Each action is paired with the last event it causes, which tells when all of it has arrived.
    const std::pair<InputEventType, std::function<void()>> inputs[] = {
        {InputEventType::keyUp, [] { RealInput::key("a"); }},
        {InputEventType::leftMouseUp, [&] { RealInput::click(pointer); }},
    };
    for (const bool suppressesClicks : {false, true}) {
        for (const auto& [lastEvent, act] : inputs) {
            stack->driver.suppressesClicks = suppressesClicks;
            const auto result = arrangeInterrupted("[|CBA", [&] {
                bool seen = false;
                const auto tap = live.facilities().events.addTap({lastEvent}, [&](auto&) { seen = true; });
                act();
                // The clock stands still during this wait, so the input is sure to fall between
                // the press and its release.
                EXPECT_TRUE(eventually([&] { return seen; }));
            });
            EXPECT_EQ(result.outcome, LayoutOutcome::failed(rawValue(SingleMoveError::userIntervention)));
            EXPECT_FALSE(result.inputReleasePending);
            EXPECT_FALSE(live.facilities().input.isAnythingHeld());
            EXPECT_EQ(stack->text(), "[|ABC");
            // The input made here would still count as recent in the next round and spoil it.
            waitForQuiet();
        }
    }
    // The same arrangement now goes through, so the interrupted rounds left nothing behind that
    // blocks a move.
    EXPECT_EQ(clock.run(stack->arrange("[|CBA")).outcome, LayoutOutcome::completed());
    expectNoProgramWasClicked();
}

TEST_F(ArrangementTest, AProgramThatQuitsDuringItsMoveFailsTheArrangement)
{
    start(3);
    const auto result = arrangeInterrupted("[B|AC", [&] {
        // From "[|ABC" to "[B|AC" B alone is out of place, so the move under way is B's. The
        // search must find a tray, as its result is used unchecked.
        auto& tray = *std::ranges::find(trays, stack->processID('B'), &SampleTray::processID);
        tray.terminate();
        EXPECT_TRUE(eventually([&] { return live.itemsOf(tray).empty(); }));
    });
    EXPECT_EQ(result.outcome, LayoutOutcome::incomplete());
    EXPECT_FALSE(result.inputReleasePending);
    EXPECT_EQ(stack->text(), "[|AC");
}

TEST_F(ArrangementTest, TheClickerReachesTheProgramBehindAnItem)
{
    start(1);
    // Takes the live clock and not the manual one, since nothing here advances time by hand.
    MenuBarItemClicker clicker(live.menuBar(), live.facilities(), live.clock);
    await(clicker.click(live.itemOf(trays[0]).number, MouseButton::left));
    EXPECT_TRUE(trays[0].waitForOutput("Activate"));
    await(clicker.click(live.itemOf(trays[0]).number, MouseButton::right));
    EXPECT_TRUE(trays[0].waitForOutput("opened menu"));
    EXPECT_EQ(live.facilities().cursor.location(), pointer);
}

} // namespace
} // namespace Pellmora
