/*
 * Drives real pointer and keyboard input through a live X11 desktop and compares it with what
 * event taps and the input-state queries report. The fixture's tap appends what it hears to one
 * shared list, and tests wait for a number of events before they look at the contents. A separate
 * witness program shows whether input also reached, or was kept from, another window. Tests about
 * pointer moves step a clock by hand, so ages and pending alarms can be compared exactly.
 */
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/EventHub.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/RealInput.h>

namespace Pellmora::Testing {
namespace {

using enum InputEventType;

class X11Input : public LiveFacilities {
protected:
    // The callback keeps a plain `this`, so the returned subscription must go before the fixture
    // does. The tests hold it in a local variable, which ensures that.
    std::unique_ptr<EventTap> tap(InputEventTypes types, TapMode mode = TapMode::listenOnly)
    {
        return desktop.events.addTap(types, [this](const InputEvent& event) { events.append(event); }, mode);
    }

    // Waits for at least `count` events, then insists on exactly that many, so an event reported
    // twice fails the test once it has arrived.
    bool heard(qsizetype count)
    {
        return eventually([&] { return events.size() >= count; }) && events.size() == count;
    }

    // Not emptied between steps, so counts add up: the last test hears 1 and then 2.
    QList<InputEvent> events;
};

TEST_F(X11Input, SeesInputMeantForAnotherProgramOnce)
{
    const auto witness = startWitness();
    RealInput::moveTo(insideWitness);
    const auto subscription = tap({leftMouseDown, leftMouseUp, rightMouseDown, scrollWheel, keyDown, flagsChanged});

    RealInput::keyDown("super");
    RealInput::press();
    // Checked without waiting: the state must already be current when the injected press returns.
    EXPECT_EQ(desktop.input.modifiers(), KeyModifier::command);
    EXPECT_EQ(desktop.input.pressedButtons(), MouseButton::left);
    RealInput::release();
    RealInput::keyUp("super");
    RealInput::scroll(-1);
    RealInput::key("a");

    const QPointF at = insideWitness;
    // Two modifier changes, press, release, scroll and key make six. The right button is tapped
    // but not pressed, so it adds none.
    ASSERT_TRUE(heard(6));
    EXPECT_THAT(events,
                testing::ElementsAre(InputEvent{flagsChanged, at, KeyModifier::command},
                                     InputEvent{leftMouseDown, at, KeyModifier::command},
                                     InputEvent{leftMouseUp, at, KeyModifier::command}, InputEvent{flagsChanged, at},
                                     InputEvent{scrollWheel, at, {}, -1}, InputEvent{keyDown, at}));
    EXPECT_FALSE(desktop.input.isAnythingHeld());
    EXPECT_TRUE(witness->waitForOutput("ButtonPress"));
}

TEST_F(X11Input, KnowsThatAKeyIsHeldButNotAModifierForOne)
{
    RealInput::keyDown("shift");
    EXPECT_FALSE(desktop.input.isKeyHeld());
    RealInput::keyDown("a");
    EXPECT_TRUE(desktop.input.isKeyHeld());
    EXPECT_TRUE(desktop.input.isAnythingHeld());
    RealInput::keyUp("a");
    RealInput::keyUp("shift");
    EXPECT_FALSE(desktop.input.isKeyHeld());
    EXPECT_FALSE(desktop.input.isAnythingHeld());
}

TEST_F(X11Input, ANewTapGetsNothingThatPredatesIt)
{
    // Without turning the event loop, so that the click is still unread when the tap comes.
    ASSERT_EQ(QProcess::execute("xdotool", {"click", "2"}), 0);
    // The middle click is of a tapped type, so if it leaked in, the count would be 2 and
    // `heard(1)` would fail.
    const auto subscription = tap({otherMouseDown, keyDown});
    RealInput::key("a");
    ASSERT_TRUE(heard(1));
    EXPECT_EQ(events.first().type, keyDown);
}

TEST_F(X11Input, SwallowedClicksReachTapsButNoWindow)
{
    const auto witness = startWitness();
    auto subscription = tap({leftMouseDown, leftMouseUp}, TapMode::swallowLeftClicks);
    RealInput::click(insideWitness);
    EXPECT_TRUE(heard(2));
    // The key serves as a marker. It follows the click, so once the witness prints its release, a
    // click that got through would be in the output too.
    RealInput::key("a");
    ASSERT_TRUE(witness->waitForOutput("KeyRelease"));
    EXPECT_FALSE(witness->output().contains("Button"));

    // Swallowing lasts only as long as the subscription, so the same click now reaches the window.
    subscription.reset();
    RealInput::click(insideWitness);
    EXPECT_TRUE(witness->waitForOutput("ButtonPress"));
}

TEST_F(X11Input, KnowsOfMovesWithoutATapAndStopsLookingOnceThePointerRests)
{
    clock.advance(10s);
    RealInput::moveTo({50, 50});
    ASSERT_TRUE(eventually([&] { return desktop.input.timeSinceLast(mouseMoved) == 0s; }));

    clock.advance(50ms);
    RealInput::moveTo({80, 50});
    EXPECT_EQ(desktop.input.timeSinceLast(mouseMoved), 0s);

    clock.advance(50ms);
    desktop.cursor.warp({500, 400});
    clock.advance(5s);
    EXPECT_EQ(desktop.cursor.location(), QPointF(500, 400));
    // The warp counts as a move. If it did not, the age would be 5.05s, counted from the move 50ms
    // earlier.
    EXPECT_EQ(desktop.input.timeSinceLast(mouseMoved), 5s);
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

TEST_F(X11Input, ATapForMovesGetsThemEvenWhileTheyAreBeingSampled)
{
    RealInput::moveTo({50, 50});
    // One pending alarm shows that sampling is under way, which is the state in which the tap must
    // be added.
    ASSERT_TRUE(eventually([&] { return clock.pendingAlarms() == 1; }));
    const auto subscription = tap({mouseMoved, leftMouseDragged});
    RealInput::moveTo({60, 50});
    ASSERT_TRUE(heard(1));
    RealInput::press();
    RealInput::moveTo({90, 50});
    RealInput::release();
    // Press and release are not tapped, so only the move between them is added, and as a drag
    // because the button is down.
    ASSERT_TRUE(heard(2));
    EXPECT_THAT(events, testing::ElementsAre(InputEvent{mouseMoved, {60, 50}}, InputEvent{leftMouseDragged, {90, 50}}));
}

} // namespace
} // namespace Pellmora::Testing
