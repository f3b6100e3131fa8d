/*
 * Tests the controller that makes room for the shelf's zone by moving a spacer among the menu
 * bar's items. Control goes round in a circle: the controller asks the layout model for room, the
 * driver calls back to have the spacer shown before it moves it, and the layout model reports the
 * end through finished, recorded and idle. The hooks note show, hide and remove in one list, and
 * the fake driver gives the order of the bar as text.
 */
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Shelf/Spacer/ShelfSpacerController.h>
#include <Support/Core/FakeLayoutDriver.h>
#include <Support/Foundation/ManualClock.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

// Nodes are counted from 0, so in "[|_ABC" the item B is node 4 and this zone covers exactly its
// width.
constexpr QRectF zoneOverB(4 * FakeLayoutDriver::nodeWidth, 0, FakeLayoutDriver::nodeWidth, 24);

/// Asks for the spacer before it moves it, as the real driver does.
struct SpacerDriver : FakeLayoutDriver {
    using FakeLayoutDriver::FakeLayoutDriver;

    Task<LayoutSnapshot> prepareShelfSpacer(QList<LayoutItemReference> binding, QRectF zone) override
    {
        co_await controller->prepareSpacer(zone.width());
        co_return co_await prepare(binding);
    }

    // Set by the fixture's constructor, because the driver has to exist before the controller
    // does. It must be set before the first request for the spacer.
    ShelfSpacerController* controller = nullptr;
};

struct ShelfSpacerControllerTest : testing::Test {
    ShelfSpacerControllerTest() { driver.controller = &controller; }

    // The hooks read quiet and frameOfB afresh on each call, so a test can change them midway. The
    // spacer counts as visible exactly while the last noted call is show.
    ShelfSpacerController::Hooks hooks()
    {
        return {
            .eligible = [] { return true; },
            .externalIdle = [] { return true; },
            .inputQuiet = [this] { return quiet; },
            .candidates =
                [this] { return QList<ShelfSpacerController::Candidate>{{{BarText::id(u'B'), 1}, frameOfB}}; },
            .show = [this](double) -> Task<> { co_return calls.append(u"show"_s); },
            .hide = [this] { calls.append(u"hide"_s); },
            .remove = [this] { calls.append(u"remove"_s); },
            .isVisible = [this] { return calls.endsWith(u"show"_s); },
            .report = [this](std::optional<QString> text) { issue = text; },
        };
    }

    // Returns all calls since the test began, not just those made in the given time.
    QString after(Duration time)
    {
        clock.advance(time);
        return calls.join(' ');
    }

    ManualClock clock;
    SpacerDriver driver{u"[|_ABC"};
    LayoutModel layout{driver,
                       clock,
                       {.unavailableReason = [] { return std::nullopt; },
                        .beforeRun = []() -> Task<LayoutModel::Refusal> { co_return std::nullopt; },
                        .onFinished = [](bool, LayoutResult) -> Task<> { co_return; },
                        .onIdle = [] {},
                        .onArrangePlanned = [](int) {},
                        .onShelfFinished = [this](ShelfSpacerResult result) -> Task<> {
                            controller.finished(result);
                            co_return controller.recorded(result);
                        },
                        .onShelfIdle = [this] { controller.idle(); }}};
    bool quiet = true;
    QRectF frameOfB = zoneOverB;
    QStringList calls;
    std::optional<QString> issue;
    // Declared last, because it takes the layout and the clock, and its hooks use the fields
    // above. The layout's own hooks name the controller earlier, so they may run only once it is
    // built.
    ShelfSpacerController controller{layout, hooks(), clock};
};

TEST_F(ShelfSpacerControllerTest, MakesRoomOncePerChangeAndRemovesTheSpacerWithTheZone)
{
    quiet = false;
    controller.update(zoneOverB);
    EXPECT_EQ(after(3s), "");
    quiet = true;
    controller.reconcile();
    // The same zone again is no change, so a single show follows even after 20 s.
    controller.update(zoneOverB);
    EXPECT_EQ(after(20s), "show");
    EXPECT_EQ(driver.text(), "[|AB_C");

    // The item moves by 1 while the zone stays. The controller notices without an update call and
    // makes room once more.
    frameOfB.translate(1, 0);
    EXPECT_EQ(after(20s), "show show");
    controller.update(QRectF(0, 0, 1025, 24));
    EXPECT_EQ(after(20s), "show show remove");
    // With the spacer removed, no timer may be left waiting.
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST_F(ShelfSpacerControllerTest, AFailedAttemptHidesTheSpacerReportsAndBacksOff)
{
    // Each driver call fails, but the spacer is shown before that, so the failed attempt has to
    // hide it again.
    driver.onCall = [](auto) { throw Error(u"no"_s); };
    controller.update(zoneOverB);
    EXPECT_EQ(after(5s), "show hide");
    EXPECT_EQ(issue, layout.status());

    // No new update is needed: the controller tries again by itself after its pause, and the
    // success clears the reported issue.
    driver.onCall = {};
    EXPECT_EQ(after(10s), "show hide show");
    EXPECT_FALSE(issue);
    // Another layout makes the spacer hide first; the controller then brings it back on its own.
    controller.beforeOtherLayout();
    EXPECT_EQ(after(10s), "show hide show hide show");
}

TEST_F(ShelfSpacerControllerTest, AZoneThatChangesMidwayCancelsTheAttemptSilently)
{
    controller.update(zoneOverB);
    // Waiting just the debounce time stops the clock with the attempt begun but not finished.
    EXPECT_EQ(after(ShelfSpacerController::debounce), "show");
    ASSERT_TRUE(controller.movementAllowed());
    controller.update(zoneOverB.translated(1, 0));
    // Permission to move is withdrawn at once, and the attempt then ends with a hide and without
    // an issue.
    EXPECT_FALSE(controller.movementAllowed());
    EXPECT_EQ(after(4s), "show hide");
    EXPECT_FALSE(issue);
}

} // namespace
} // namespace Pellmora::Testing
