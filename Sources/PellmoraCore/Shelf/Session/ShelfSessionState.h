#pragma once

#include <PellmoraFoundation/Enumeration.h>

/// Whether the user can see the shelf at all: the machine and the displays are awake, the login session is the one on
/// the console and the screen is unlocked.
namespace Pellmora {

struct ShelfSessionState {
    enum class Event { sleep, wake, displaySleep, displayWake, resignSession, activateSession, lock, unlock };

    bool systemAwake = true;
    bool displayAwake = true;
    bool sessionActive = true;
    bool unlocked = true;

    [[nodiscard]] bool isAvailable() const { return systemAwake && displayAwake && sessionActive && unlocked; }
    void receive(Event event);

    friend bool operator==(const ShelfSessionState&, const ShelfSessionState&) = default;
};

constexpr auto rawValues(ShelfSessionState::Event)
{
    return RawValues{"sleep",           "wake", "displaySleep", "displayWake", "resignSession",
                     "activateSession", "lock", "unlock"};
}

/// Hides the shelf while the active window fills its screen, when the user asked for that. Once it no longer does, the
/// shelf stays hidden until a re-check a moment later confirms it, so that the panels don't flicker while windows
/// change. The owner runs the re-check's timer, as each update tells it.
struct ShelfFullscreenSuppression {
    /// What the owner does with its re-check timer.
    enum class Timer { none, schedule, cancel };

    /// How long the owner waits before the re-check.
    static constexpr double recheckSeconds = 0.35;

    bool suppressed = false;
    bool awaitingClear = false;

    Timer update(bool hideInFullscreen, bool spaceIsFullscreen);
    /// The re-check fired, with a fresh reading.
    void clearElapsed(bool spaceIsFullscreen);

    friend bool operator==(const ShelfFullscreenSuppression&, const ShelfFullscreenSuppression&) = default;
};

constexpr auto rawValues(ShelfFullscreenSuppression::Timer)
{
    return RawValues{"none", "schedule", "cancel"};
}

} // namespace Pellmora
