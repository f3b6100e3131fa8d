#pragma once

#include <algorithm>
#include <chrono>

namespace Pellmora {

/// How often a moved item's frame is read after one gesture, and how persistently a move is retried.
struct MovePolling {
    using Delay = std::chrono::milliseconds;

    static constexpr int attempts = 3; ///< Gestures in one round.
    static constexpr int rounds = 2;
    static constexpr int gesturesPerMove = attempts * rounds;
    static constexpr Delay roundPause{100};
    static constexpr int unmovedGraceReads = 30; ///< Further reads while the scheduled ones gave no verdict.
    static constexpr Delay unmovedGraceInterval{10};
    static constexpr int failuresBeforeCooldown = 2;
    static constexpr std::chrono::seconds cooldown{300};

    Delay firstDelay{};
    Delay interval{};
    int reads = 0;

    /// `allConfirmed` tells whether every event of the gesture is known to have been delivered.
    [[nodiscard]] static constexpr MovePolling schedule(bool allConfirmed)
    {
        if (allConfirmed)
            return {.firstDelay = Delay(0), .interval = Delay(5), .reads = 12};
        return {.firstDelay = Delay(13), .interval = Delay(10), .reads = 5};
    }

    /// The wait after so many gestures of one round.
    [[nodiscard]] static constexpr Delay backoff(int gestures) { return Delay(25) * std::max(gestures, 1); }

    bool operator==(const MovePolling&) const = default;
};

} // namespace Pellmora
