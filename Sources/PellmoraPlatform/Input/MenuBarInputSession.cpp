/*
 * Posts drags and clicks as synthetic mouse events and keeps account of whether their press has
 * ended. Before the first event, the release that could end the press is stored and the session is
 * marked as holding input; from then on it refuses further moves and clicks until a cleanup has
 * seen the button and Command up. The monitor reports both the arrival of our events and
 * interruptions, which stay recorded until the next start.
 */
#include <PellmoraPlatform/Input/MenuBarInputSession.h>

#include <PellmoraCore/Layout/Moves/MenuBarMoveGesture.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraDesktop/MenuBar/EventPoster.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraPlatform/Input/InputPreconditions.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>

namespace Pellmora {

namespace {

constexpr std::int64_t hardwareStateID = 1;

constexpr auto moveLimit = 3s;
constexpr auto deliveryLimit = 50ms;
constexpr auto deliveryPollInterval = 2ms;
constexpr auto unconfirmedPause = 25ms;
constexpr auto processReleasePause = 25ms;
constexpr auto clickPause = 5ms;
constexpr auto repostLimit = 300ms;
constexpr auto heldLimit = 2s;
constexpr auto heldPollInterval = 20ms;

QRectF displayOfMove(QPointF grab, const DesktopFacilities& desktop)
{
    // A hidden item's grab point may lie on no display; the cursor's display and then the primary
    // one stand in for it.
    return desktop.screens.at(grab)
        .or_else([&] { return desktop.screens.at(desktop.cursor.location()); })
        .or_else([&] { return desktop.screens.primary(); })
        .value_or(Screen{})
        .frame;
}

} // namespace

/// The events of one move, in the order of posting. The middle two go to the item's process only.
struct MenuBarInputSession::Drag {
    InputEvent grabPress;
    InputEvent dropPress;
    InputEvent processRelease;
    InputEvent sessionRelease;
    // Posted only by repostRelease, when the session's release is missing or the button is still
    // down after it.
    InputEvent safetyRelease;
};

MenuBarInputSession::MenuBarInputSession(DesktopFacilities desktop, EventPoster& poster, Clock& clock)
    : m_desktop(desktop)
    , m_poster(poster)
    , m_clock(clock)
    , m_monitor(desktop.events)
{
}

MenuBarInputSession::~MenuBarInputSession()
{
    // A destructor can't await, so a press that is still open is not ended here; cleanup has to
    // run before.
    restoreCursor();
}

// The transaction

void MenuBarInputSession::start()
{
    require(m_recovery.isReleased(), SingleMoveError::cleanupUnconfirmed);
    // This comes before the resets, so a refused start leaves the earlier cancellation and
    // intervention in force.
    InputPreconditions::admission(m_desktop);
    m_cancelled = false;
    m_recovery = {};
    m_monitor.start();
}

void MenuBarInputSession::finish()
{
    // Added to the flag rather than assigned, so an intervention noted earlier is not lost.
    m_recovery.intervention |= m_monitor.interrupted();
    m_monitor.stop();
}

void MenuBarInputSession::checkInterruption()
{
    // Cancellation is tested first and so decides the error when the user has intervened as well.
    require(!m_cancelled && !ThisTask::isCancelled(), SingleMoveError::cancelled);
    m_recovery.intervention |= !m_monitor.isHealthy();
    require(!m_recovery.intervention, SingleMoveError::userIntervention);
}

void MenuBarInputSession::check()
{
    checkInterruption();
    InputPreconditions::admission(m_desktop);
}

void MenuBarInputSession::beginRecovery(bool explicitRequest)
{
    m_recovery.intervention |= m_monitor.interrupted();
    // Even an explicit request is refused while input is held. Once a repeated cleanup has
    // succeeded, start accepts the session and resets the guard, whereas the other path still
    // refuses because cleanupFailed stays set.
    if (explicitRequest) {
        start();
        return;
    }
    require(m_recovery.allowsPosting(), SingleMoveError::cleanupUnconfirmed);
    require(!m_recovery.intervention && m_monitor.isHealthy(), SingleMoveError::userIntervention);
    InputPreconditions::admission(m_desktop);
    m_cancelled = false;
}

void MenuBarInputSession::requireReadyToPost()
{
    check();
    require(m_recovery.allowsPosting(), SingleMoveError::cleanupUnconfirmed);
}

// Moving and clicking

Task<bool> MenuBarInputSession::move(Move move, PhaseHook beforePost, PhaseHook didPost)
{
    requireReadyToPost();
    const Drag drag = makeDrag(move);
    // Replaces the whole record, so no process or posted drop of an earlier press carries over. It
    // must be in place before the first event goes out.
    m_release = {drag.safetyRelease};

    const auto deadline = m_clock.now() + moveLimit;
    bool allConfirmed = true;
    for (const auto phase : {MovePhase::grab, MovePhase::drop}) {
        enter(phase, deadline, beforePost);
        // An unconfirmed event doesn't stop the move, it only turns the result false. An exception
        // leaves the press open for the caller's cleanup.
        if (!co_await (phase == MovePhase::grab ? postGrab(drag, move) : postDrop(drag, move)))
            allConfirmed = false;
        if (didPost)
            didPost(phase);
    }
    co_return allConfirmed;
}

InputEvent MenuBarInputSession::mouseEvent(InputEventType type, QPointF location) const
{
    return {.type = type,
            .location = location,
            .sourceProcessID = m_desktop.applications.own().processID,
            .sourceStateID = hardwareStateID};
}

MenuBarInputSession::Drag MenuBarInputSession::makeDrag(const Move& move)
{
    const auto make = [&](InputEventType type, QPointF location, KeyModifiers modifiers = {}) {
        auto event = mouseEvent(type, location);
        event.modifiers = modifiers;
        event.targetProcessID = move.ownerPID;
        event.windowID = move.window;
        // The monitor learns of all five events before any is posted, so that it can tell them
        // from the user's.
        m_monitor.identifyOwned(event);
        return event;
    };
    using enum InputEventType;
    const auto clampedDrop = MenuBarMoveGesture::clamped(move.drop, displayOfMove(move.grab, m_desktop));
    return {
        .grabPress = make(leftMouseDown, move.grab, KeyModifier::command),
        .dropPress = make(leftMouseDown, clampedDrop, KeyModifier::command),
        .processRelease = make(leftMouseUp, clampedDrop, KeyModifier::command),
        .sessionRelease = make(leftMouseUp, move.drop), // Unclamped, since hidden items lie off the screen.
        .safetyRelease = make(leftMouseUp, move.releasePoint),
    };
}

void MenuBarInputSession::enter(MovePhase phase, Instant deadline, const PhaseHook& beforePost)
{
    ThisTask::throwIfCancelled();
    checkInterruption();
    // The deadline covers both phases but is tested only on entering one, so a phase under way is
    // not cut off.
    require(m_clock.now() < deadline, SingleMoveError::stale);
    if (beforePost)
        beforePost(phase);
    // The hook may have taken a while or called cancel.
    checkInterruption();
    // Set last, so that a refusal before the grab leaves nothing for cleanup to do.
    m_recovery.holdsInput = true;
}

Task<bool> MenuBarInputSession::postGrab(Drag drag, Move move)
{
    hideCursor();
    const bool confirmed = co_await postToSession(drag.grabPress);
    checkInterruption();
    m_poster.postToProcess(drag.dropPress, move.ownerPID);
    // From here the process has a press of its own, so a safety release must reach it too and not
    // only the session.
    m_release.processID = move.ownerPID;
    co_return confirmed;
}

Task<bool> MenuBarInputSession::postDrop(Drag drag, Move move)
{
    // When this is skipped, processID stays set, and a later repost still goes to the process.
    if (!move.skipsProcessRelease) {
        m_poster.postToProcess(drag.processRelease, move.ownerPID);
        m_release.processID.reset();
        co_await pause(processReleasePause);
        checkInterruption();
    }
    const bool confirmed = co_await postToSession(drag.sessionRelease);
    // Set even when the release was not seen to arrive; cleanup then waits for the button before
    // it posts another.
    m_release.dropPosted = true;
    co_return confirmed;
}

Task<bool> MenuBarInputSession::postToSession(InputEvent event)
{
    if (co_await deliver(event))
        co_return true;
    // An event not seen within 50 ms gets another 25 ms before the next one follows, but still
    // counts as unconfirmed.
    co_await pause(unconfirmedPause);
    co_return false;
}

Task<> MenuBarInputSession::click(QPointF point, MouseButton button)
{
    requireReadyToPost();
    using enum InputEventType;
    const bool isRight = button == MouseButton::right;
    // The type of this event also tells isButtonDown which button to watch.
    m_release = {mouseEvent(isRight ? rightMouseUp : leftMouseUp, point)};
    m_recovery.holdsInput = true;
    hideCursor();

    const auto press = mouseEvent(isRight ? rightMouseDown : leftMouseDown, point);
    // The failure is held as a value because C++ allows no co_await inside a catch block. After a
    // success holdsInput stays true, so the caller still has to run cleanup.
    if (const auto failure = co_await failureOf(postClick(press, m_release.event))) {
        co_await cleanup();
        std::rethrow_exception(failure);
    }
}

Task<> MenuBarInputSession::postClick(InputEvent press, InputEvent release)
{
    co_await deliver(press);
    co_await pause(clickPause);
    // Throwing here leaves dropPosted false, which makes cleanup post the release.
    checkInterruption();
    co_await deliver(release);
    co_await pause(clickPause);
    m_release.dropPosted = true;
    checkInterruption();
}

Task<bool> MenuBarInputSession::deliver(InputEvent event)
{
    // Expected before it is posted, so that an immediate arrival is not missed.
    const auto receipt = m_monitor.expectDelivery(event);
    m_poster.post(event);
    co_return co_await awaitDelivery(receipt, deliveryLimit);
}

Task<bool> MenuBarInputSession::awaitDelivery(MoveEventReceipt receipt, Duration limit)
{
    const auto deadline = m_clock.now() + limit;
    while (!m_monitor.wasDelivered(receipt) && m_clock.now() < deadline)
        co_await pause(deliveryPollInterval);
    // Asked once more, since the event may have arrived during the last pause.
    co_return m_monitor.wasDelivered(receipt);
}

// Releasing

Task<> MenuBarInputSession::cleanup()
{
    if (!m_recovery.holdsInput)
        co_return;

    m_recovery.intervention |= m_monitor.interrupted();
    const auto failure = co_await failureOf(confirmRelease());
    restoreCursor();
    if (failure) {
        // holdsInput stays true, so cleanup can be called again.
        m_recovery.cleanupFailed = true;
        m_recovery.cleanupConfirmedAfterFailure = false;
        std::rethrow_exception(failure);
    }
    m_recovery.holdsInput = false;
    // After an earlier failure this makes isReleased true while allowsPosting stays false, so only
    // a new start admits input again.
    m_recovery.cleanupConfirmedAfterFailure = m_recovery.cleanupFailed;
}

Task<> MenuBarInputSession::confirmRelease()
{
    if (m_release.dropPosted)
        co_await waitWhileHeld();
    // A held Command key is no reason to repost, as a mouse release can't lift it; it only fails
    // the check at the end.
    if (!m_release.dropPosted || isButtonDown()) {
        co_await repostRelease();
        co_await waitWhileHeld();
    }
    require(!isButtonDown() && !isCommandDown(), SingleMoveError::cleanupUnconfirmed);
}

Task<> MenuBarInputSession::repostRelease()
{
    const auto post = [this] {
        m_poster.post(m_release.event);
        if (m_release.processID)
            m_poster.postToProcess(m_release.event, *m_release.processID);
    };

    MoveEventReceipt receipt;
    try {
        // A finish may have stopped the monitor before this cleanup.
        if (!m_monitor.isRunning())
            m_monitor.start();
        receipt = m_monitor.expectDelivery(m_release.event);
    } catch (const Error&) {
        post(); // A release that nobody can confirm is still better than none.
        throw;
    }
    post();
    require(co_await awaitDelivery(receipt, repostLimit), SingleMoveError::cleanupUnconfirmed);
}

Task<> MenuBarInputSession::waitWhileHeld()
{
    const auto deadline = m_clock.now() + heldLimit;
    // Running out of time raises no error here; confirmRelease looks at the buttons again and
    // decides.
    while ((isButtonDown() || isCommandDown()) && m_clock.now() < deadline) {
        restoreCursor(); // It may be the user who holds it, and they need to see what they do.
        co_await pause(heldPollInterval);
    }
}

bool MenuBarInputSession::isButtonDown() const
{
    const bool isRight = m_release.event.type == InputEventType::rightMouseUp;
    return m_desktop.input.pressedButtons().testFlag(isRight ? MouseButton::right : MouseButton::left);
}

bool MenuBarInputSession::isCommandDown() const
{
    return m_desktop.input.modifiers().testFlag(KeyModifier::command);
}

Task<> MenuBarInputSession::pause(Duration duration)
{
    // Shielding lets the pause run its full length in a cancelled task, so cancellation is noticed
    // at the explicit checks between steps.
    return shielded(m_clock.sleep(duration));
}

void MenuBarInputSession::hideCursor()
{
    // Keeps the place where the cursor was first hidden, and pairs each hide with a single show.
    if (m_pointer)
        return;
    m_pointer = m_desktop.cursor.location();
    m_desktop.cursor.hide();
}

void MenuBarInputSession::restoreCursor()
{
    if (!m_pointer)
        return;
    // The exchange empties m_pointer, so a second call does nothing. The warp comes first, so the
    // cursor reappears where the user left it.
    m_desktop.cursor.warp(*std::exchange(m_pointer, std::nullopt));
    m_desktop.cursor.show();
}

} // namespace Pellmora
