/*
 * Feeds fake input events to the pointer monitor and compares what reaches its receiver. The
 * fixture collects each reported event in a list, so an event that should be filtered out shows up
 * as an extra entry. Starting a running monitor again changes what it watches, without a stop in
 * between.
 */
#include <PellmoraPlatform/Reveal/MenuBarPointerMonitor.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum InputEventType;
using Kind = MenuBarPointerEvent::Kind;

class PointerMonitorTest : public testing::Test {
protected:
    void SetUp() override
    {
        monitor.setReceiver([this](const MenuBarPointerEvent& event) { events.append(event); });
    }

    ManualClock clock;
    FakeFacilities desktop{clock};
    MenuBarPointerMonitor monitor{desktop.events, clock};
    QList<MenuBarPointerEvent> events;
};

TEST_F(PointerMonitorTest, ReportsTheUsersButtonsAndWheelButNotOurOwnClicks)
{
    monitor.start(false);
    desktop.userDoes({.type = leftMouseDown, .location = {5, 6}, .modifiers = KeyModifier::command});
    desktop.userDoes({.type = scrollWheel, .scrollLines = -2});
    // None of these is reported: moves were not asked for, and keys and other buttons are not the
    // monitor's concern.
    for (const auto type : {mouseMoved, keyDown, otherMouseDown})
        desktop.userDoes({.type = type});
    // Carries this process's own ID, which marks it as a click the application posted itself.
    desktop.events.post({.type = leftMouseUp, .sourceProcessID = std::int32_t(QCoreApplication::applicationPid())});

    // Scrolling by -2 lines is reported as 2 downward, so the sign turns round.
    const QList<MenuBarPointerEvent> expected{
        {.kind = Kind::leftDown, .location = {5, 6}, .time = clock.now(), .commandHeld = true},
        {.kind = Kind::scroll, .time = clock.now(), .downward = 2, .continuous = false},
    };
    EXPECT_EQ(events, expected);
}

TEST_F(PointerMonitorTest, WatchesMovesOnlyWhileAskedTo)
{
    monitor.start(false);
    monitor.start(true);
    desktop.userDoes({.type = mouseMoved});
    monitor.start(false);
    // The event source itself must no longer be asked for moves; dropping them on arrival would
    // not be enough.
    EXPECT_FALSE(desktop.events.demand().types.contains(mouseMoved));
    monitor.stop();
    desktop.userDoes({.type = leftMouseDown});
    EXPECT_THAT(events, testing::ElementsAre(testing::Field(&MenuBarPointerEvent::kind, Kind::moved)));
}

TEST_F(PointerMonitorTest, ARefusedTapLeavesItStopped)
{
    monitor.start(false);
    desktop.events.refusesTaps = true;
    // The running tap already covers this request, so the refusal of new ones does not matter.
    // Asking for moves needs another tap, and its failure ends the monitor instead of leaving the
    // old one running.
    EXPECT_NO_THROW(monitor.start(false));
    EXPECT_THROW(monitor.start(true), EnumeratedError<PointerMonitorError>);
    EXPECT_FALSE(monitor.isRunning());
}

} // namespace
} // namespace Pellmora
