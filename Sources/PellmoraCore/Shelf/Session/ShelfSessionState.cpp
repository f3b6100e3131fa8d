/*
 * Keeps the flags that decide whether the shelf can be seen, and delays its return after full
 * screen. Each event changes one flag, so an unlock doesn't undo a display's sleep.
 */
#include <PellmoraCore/Shelf/Session/ShelfSessionState.h>

#include <utility>

namespace Pellmora {

void ShelfSessionState::receive(Event event)
{
    switch (event) {
    case Event::sleep: systemAwake = false; break;
    case Event::wake: systemAwake = true; break;
    case Event::displaySleep: displayAwake = false; break;
    case Event::displayWake: displayAwake = true; break;
    case Event::resignSession: sessionActive = false; break;
    case Event::activateSession: sessionActive = true; break;
    case Event::lock: unlocked = false; break;
    case Event::unlock: unlocked = true; break;
    }
}

ShelfFullscreenSuppression::Timer ShelfFullscreenSuppression::update(bool hideInFullscreen, bool spaceIsFullscreen)
{
    // Both cases settle at once, so a pending re-check is cancelled; the exchange reports that
    // only if there was one.
    if (!hideInFullscreen || spaceIsFullscreen) {
        suppressed = hideInFullscreen;
        return std::exchange(awaitingClear, false) ? Timer::cancel : Timer::none;
    }
    // Further updates during the wait don't schedule a second timer.
    if (suppressed && !awaitingClear) {
        awaitingClear = true;
        return Timer::schedule;
    }
    return Timer::none;
}

void ShelfFullscreenSuppression::clearElapsed(bool spaceIsFullscreen)
{
    awaitingClear = false;
    // If the space is full screen again, the shelf stays hidden, and a later update can schedule
    // another re-check.
    if (!spaceIsFullscreen)
        suppressed = false;
}

} // namespace Pellmora
