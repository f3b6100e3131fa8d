#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Input/MoveInputMonitor.h>

namespace Pellmora {

class EventPoster;

/// What is unresolved about a session's input.
struct InputRecoveryGuard {
    bool holdsInput = false;
    bool cleanupFailed = false;
    bool cleanupConfirmedAfterFailure = false;
    bool intervention = false;

    /// Whether a new transaction may begin.
    [[nodiscard]] bool isReleased() const { return !holdsInput && (!cleanupFailed || cleanupConfirmedAfterFailure); }
    /// Whether the open transaction may go on posting.
    [[nodiscard]] bool allowsPosting() const { return !holdsInput && !cleanupFailed; }
};

enum class MovePhase { grab, drop };

/// The only place where synthetic mouse events are sent to the menu bar. Every failure is a `SingleMoveError`.
///
/// A transaction is `start`, then moves or clicks with a `cleanup` after each, then `finish`. Any input of the user's
/// ends it, and nothing new is posted until the last press is confirmed as released.
class MenuBarInputSession {
public:
    struct Move {
        QPointF grab;
        QPointF drop;
        QPointF releasePoint; ///< The item's centre before the move, where a release calls the move off.
        std::int32_t ownerPID = 0;
        WindowNumber window = 0;
        bool skipsProcessRelease = false;
    };

    using PhaseHook = std::function<void(MovePhase)>;

    MenuBarInputSession(DesktopFacilities desktop, EventPoster& poster, Clock& clock);
    ~MenuBarInputSession();

    void setSuppressesClicks(bool suppresses) { m_monitor.suppressesClicks = suppresses; }
    [[nodiscard]] const InputRecoveryGuard& recovery() const { return m_recovery; }

    void start();
    /// Leaves an unconfirmed release in place for a later `cleanup`.
    void finish();

    /// Makes the next check fail, until the next `start`.
    void cancel() { m_cancelled = true; }
    [[nodiscard]] bool isCancelled() const { return m_cancelled; }

    /// Throws when the transaction was cancelled or the user has intervened.
    void checkInterruption();
    /// The same, and then the checks of admission.
    void check();

    /// One Command-drag. True when its press and release were both seen to arrive. `beforePost` may throw to abort.
    Task<bool> move(Move move, PhaseHook beforePost = {}, PhaseHook didPost = {});

    /// Unlike a move, a click that fails cleans up after itself.
    Task<> click(QPointF point, MouseButton button);

    /// Confirms the release, posting one where it is missing, and brings the cursor back. Cancellation can't cut it
    /// short.
    Task<> cleanup();

    /// Admits input again. Only an `explicitRequest` of the user's overrides an intervention or a failed cleanup.
    void beginRecovery(bool explicitRequest);

private:
    struct Drag;

    /// What ends the current press if its own release never gets posted.
    struct SafetyRelease {
        InputEvent event;
        std::optional<std::int32_t> processID{}; ///< A process that has had the press, but no release.
        bool dropPosted = false;
    };

    void requireReadyToPost();
    [[nodiscard]] InputEvent mouseEvent(InputEventType type, QPointF location) const;
    [[nodiscard]] Drag makeDrag(const Move& move);
    void enter(MovePhase phase, Instant deadline, const PhaseHook& beforePost);
    Task<bool> postGrab(Drag drag, Move move);
    Task<bool> postDrop(Drag drag, Move move);
    Task<bool> postToSession(InputEvent event);
    Task<> postClick(InputEvent press, InputEvent release);
    Task<bool> deliver(InputEvent event);
    Task<bool> awaitDelivery(MoveEventReceipt receipt, Duration limit);

    Task<> confirmRelease();
    Task<> repostRelease();
    Task<> waitWhileHeld();
    [[nodiscard]] bool isButtonDown() const;
    [[nodiscard]] bool isCommandDown() const;

    Task<> pause(Duration duration);
    void hideCursor();
    void restoreCursor();

    DesktopFacilities m_desktop;
    EventPoster& m_poster;
    Clock& m_clock;
    MoveInputMonitor m_monitor;
    InputRecoveryGuard m_recovery;
    SafetyRelease m_release;
    std::optional<QPointF> m_pointer; ///< Where the cursor was hidden, for as long as it is.
    bool m_cancelled = false;
};

} // namespace Pellmora
