/*
 * Drives an input session against a fake desktop and a manual clock, and checks the mouse events
 * it posts, the errors it ends with and the state it leaves behind. The rig is the session's event
 * poster and also owns the desktop, so a posted event can be noted and then fed back as if it had
 * arrived, or be held back. A session goes through start, a move or click, cleanup and finish; the
 * tests disturb that path with user input, cancellation and lost events. The last test leaves the
 * session out and checks how recent input is judged.
 */
#include <PellmoraDesktop/MenuBar/EventPoster.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>
#include <PellmoraPlatform/Input/MenuBarInputSession.h>
#include <PellmoraPlatform/Input/MenuBarInputState.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Thrown.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum InputEventType;
using enum SingleMoveError;

// The press goes to x = 500. The button comes up at the drop, -300, when the move goes through,
// and at 501 when it is called off, so x alone tells the two endings apart.
const MenuBarInputSession::Move offScreenMove{
    .grab = {500, 14}, .drop = {-300, 14}, .releasePoint = {501, 14}, .ownerPID = 77, .window = 9};

/// A session whose events are written down as "down@500", with "⌘" for Command and ">77" when sent to a process.
struct Rig : EventPoster {
    void post(InputEvent event) override
    {
        // Noted before delivery, so the record keeps the posting order even if the delivery sets
        // off further posts.
        note(event, {});
        if (delivers)
            desktop.events.post(event);
    }

    void postToProcess(const InputEvent& event, std::int32_t processID) override
    {
        // Events for a process are noted but not delivered to the desktop, whatever `delivers`
        // says.
        note(event, u">%1"_s.arg(processID));
    }

    void note(const InputEvent& event, const QString& suffix)
    {
        // at() throws for a type that is not listed, so a test fails if the session posts anything
        // but these four.
        const std::map<InputEventType, QString> names{
            {leftMouseDown, "down"}, {leftMouseUp, "up"}, {rightMouseDown, "rightDown"}, {rightMouseUp, "rightUp"}};
        posted.append((event.modifiers ? "⌘" : "") + names.at(event.type) + '@' + QString::number(event.location.x())
                      + suffix);
    }

    template <typename T>
    std::optional<SingleMoveError> errorOf(Task<T> task)
    {
        return thrown<SingleMoveError>([&] { clock.run(std::move(task)); });
    }

    std::optional<SingleMoveError> start()
    {
        return thrown<SingleMoveError>([&] { session.start(); });
    }
    // Empties the record, so each check covers just the events since the last one.
    QString takePosted() { return std::exchange(posted, {}).join(' '); }

    // The clock comes first because the desktop and the session are both built with it; the
    // session also needs the desktop.
    ManualClock clock;
    FakeFacilities desktop{clock};
    MenuBarInputSession session{desktop.facilities(), *this, clock};
    QStringList posted;
    bool delivers = true;
};

TEST(MenuBarInputSession, AMoveIsPostedWholeWhetherOrNotItIsSeenToArrive)
{
    for (const bool delivers : {true, false}) {
        Rig rig;
        rig.delivers = delivers;
        rig.session.start();
        EXPECT_EQ(rig.clock.run(rig.session.move(offScreenMove)), delivers);
        EXPECT_EQ(rig.desktop.cursor.hideDepth, 1);
        // A finished move still owes its cleanup. Until that has run the next move is refused, and
        // it posts nothing, as the record below shows.
        EXPECT_EQ(rig.errorOf(rig.session.move(offScreenMove)), cleanupUnconfirmed);

        rig.clock.run(rig.session.cleanup());
        // The press at 500 is followed by a press and a release for process 77 at x = 2, and the
        // last release is the one at the drop.
        EXPECT_EQ(rig.takePosted(), "⌘down@500 ⌘down@2>77 ⌘up@2>77 up@-300");
        EXPECT_EQ(rig.desktop.cursor.hideDepth, 0);
        EXPECT_THAT(rig.desktop.cursor.warps, testing::ElementsAre(QPointF(720, 450)));
    }
}

TEST(MenuBarInputSession, RefusesToStartUnlessTheDesktopIsFree)
{
    // Each case spoils one thing on an otherwise free desktop, and each gets a new rig so that
    // nothing carries over.
    const std::pair<std::function<void(FakeFacilities&)>, SingleMoveError> cases[] = {
        {[](auto& desktop) { desktop.session.setActive(false); }, sessionUnavailable},
        {[](auto& desktop) { desktop.permissions.denied = {Permission::eventListening}; }, permissions},
        {[](auto& desktop) { desktop.applications.launch(5, "com.dwarvesv.minimalbar"); }, conflict},
        {[](auto& desktop) { desktop.input.heldModifiers = KeyModifier::option; }, userIntervention},
        {[](auto& desktop) { desktop.input.heldButtons = MouseButton::center; }, userIntervention},
        {[](auto& desktop) { desktop.events.refusesTaps = true; }, inputMonitorUnavailable},
    };
    for (const auto& [arrange, error] : cases) {
        Rig rig;
        arrange(rig.desktop);
        EXPECT_EQ(rig.start(), error);
    }
}

TEST(MenuBarInputSession, AnyInputButAPointerMoveCallsAMoveOff)
{
    for (const bool suppressesClicks : {false, true}) {
        for (const auto type : {keyDown, flagsChanged, scrollWheel, leftMouseUp, rightMouseUp, mouseMoved}) {
            Rig rig;
            rig.session.setSuppressesClicks(suppressesClicks);
            rig.session.start();
            EXPECT_EQ(rig.desktop.events.demand().swallowsLeftClicks, suppressesClicks);
            Running move(rig.session.move(offScreenMove));
            // Throws away what was posted so far, the press included, so that the check below sees
            // the closing release alone.
            rig.takePosted();
            rig.desktop.userDoes({.type = type});
            rig.clock.advance(1s);
            rig.clock.run(rig.session.cleanup());

            const bool stops = type != mouseMoved;
            EXPECT_EQ(thrown<SingleMoveError>([&] { move.result(); }) == userIntervention, stops);
            EXPECT_EQ(rig.takePosted(), stops ? "up@501" : "up@-300");
            // Once the user has intervened, recovery is refused with false and allowed with true.
            EXPECT_EQ(thrown<SingleMoveError>([&] { rig.session.beginRecovery(false); }) == userIntervention, stops);
            EXPECT_NO_THROW(rig.session.beginRecovery(true));
            rig.session.finish();
            EXPECT_EQ(rig.desktop.events.demand().types, InputEventTypes());
        }
    }
}

TEST(MenuBarInputSession, AMoveThatStallsAfterItsPressIsReleasedToTheProcessToo)
{
    Rig rig;
    rig.delivers = false;
    rig.session.start();
    // Lets the grab phase pass and throws at any other, so the move ends after its press has gone
    // to the process but before the matching release.
    const auto abortDrop = [](MovePhase phase) { require(phase == MovePhase::grab, stale); };
    EXPECT_EQ(rig.errorOf(rig.session.move(offScreenMove, abortDrop)), stale);
    EXPECT_EQ(rig.errorOf(rig.session.cleanup()), cleanupUnconfirmed);
    // The process still has an open press, so the release goes out twice: to the desktop and to
    // process 77.
    EXPECT_EQ(rig.takePosted(), "⌘down@500 ⌘down@2>77 up@501 up@501>77");

    rig.session.finish();
    rig.desktop.events.refusesTaps = true;
    // Without a tap the cleanup fails, yet both releases are still posted.
    EXPECT_EQ(rig.errorOf(rig.session.cleanup()), inputMonitorUnavailable);
    EXPECT_EQ(rig.takePosted(), "up@501 up@501>77");
}

TEST(MenuBarInputSession, NothingIsPostedUntilAHeldButtonIsConfirmedUp)
{
    Rig rig;
    rig.session.start();
    rig.clock.run(rig.session.move(offScreenMove));
    rig.desktop.userDoes({.type = leftMouseDown});

    const auto began = rig.clock.now();
    Running cleanup(rig.session.cleanup());
    // Cancelling does not cut the cleanup short: with the button held it goes on until 4 seconds
    // have passed and then gives up. The cursor is shown again without waiting for that.
    cleanup.cancel();
    EXPECT_EQ(rig.desktop.cursor.hideDepth, 0);
    while (rig.clock.advanceToNextAlarm()) {}
    EXPECT_EQ(thrown<SingleMoveError>([&] { cleanup.result(); }), cleanupUnconfirmed);
    EXPECT_EQ(rig.clock.now() - began, 4s);

    rig.session.finish();
    rig.desktop.userDoes({.type = leftMouseUp});
    // Letting go of the button is not enough: the session refuses to start until a cleanup has
    // succeeded.
    EXPECT_EQ(rig.start(), cleanupUnconfirmed);
    EXPECT_FALSE(rig.errorOf(rig.session.cleanup()));
    EXPECT_FALSE(rig.start());
}

TEST(MenuBarInputSession, ACancelledClickStillReleasesItsButton)
{
    Rig rig;
    rig.session.start();
    Running click(rig.session.click({40, 14}, MouseButton::right));
    // The click reports the cancel, but its press is still paired with a release at the same
    // point.
    rig.session.cancel();
    rig.clock.advance(1s);
    EXPECT_EQ(thrown<SingleMoveError>([&] { click.result(); }), cancelled);
    EXPECT_EQ(rig.takePosted(), "rightDown@40 rightUp@40");
    EXPECT_FALSE(rig.session.recovery().holdsInput);
}

TEST(MenuBarInputState, KeysBreakTheQuietButNotThePointersRest)
{
    Rig rig;
    const auto restTakes = [&] {
        const auto began = rig.clock.now();
        // The braces matter: they fix evaluation from left to right, so the clock is read after
        // the wait has run.
        return std::pair{rig.errorOf(InputPreconditions::waitForPointerRest(&rig.desktop.input, &rig.clock)),
                         rig.clock.now() - began};
    };
    rig.desktop.userDoes({.type = keyUp});
    EXPECT_THAT(restTakes(), testing::Pair(std::nullopt, 0ms));
    EXPECT_FALSE(MenuBarInputState::quiet(rig.desktop.input, 1s));
    // The wait above took no time, so exactly 1s has now passed since the key, and that is enough.
    rig.clock.advance(1s);
    EXPECT_TRUE(MenuBarInputState::quiet(rig.desktop.input, 1s));

    rig.desktop.userDoes({.type = mouseMoved});
    EXPECT_THAT(restTakes(), testing::Pair(std::nullopt, 120ms));
    // A held modifier, unlike a key already let go, keeps the wait from succeeding, and it gives
    // up after 2010 ms.
    rig.desktop.input.heldModifiers = KeyModifier::shift;
    EXPECT_THAT(restTakes(), testing::Pair(userIntervention, 2010ms));
}

} // namespace
} // namespace Pellmora
