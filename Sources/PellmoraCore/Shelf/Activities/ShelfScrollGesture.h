#pragma once

#include <optional>
#include <variant>

namespace Pellmora {

/// Turns scrolling over the island into volume changes and track switches. A mouse wheel changes the volume by notch;
/// a trackpad gesture first settles on an axis, then changes the volume as it moves up and down, or switches one track
/// per sideways swipe, however long the swipe goes on.
class ShelfScrollGesture {
public:
    enum class Phase { began, changed, ended, none };

    struct Sample {
        /// Movement to the right as the user sees it, and upwards.
        double right = 0;
        double up = 0;
        /// The device reports pixel deltas, as a trackpad does; false for a wheel.
        bool isPrecise = false;
        Phase phase = Phase::none;
        /// The coasting after the fingers lifted.
        bool isMomentum = false;

        bool operator==(const Sample&) const = default;
    };

    struct AdjustVolume {
        /// A signed fraction of the whole range.
        double delta;
        bool operator==(const AdjustVolume&) const = default;
    };
    struct NextTrack {
        bool operator==(const NextTrack&) const = default;
    };
    struct PreviousTrack {
        bool operator==(const PreviousTrack&) const = default;
    };
    using Action = std::variant<AdjustVolume, NextTrack, PreviousTrack>;

    /// The share of the volume range per wheel notch and per point of trackpad movement.
    static constexpr double wheelStep = 0.02;
    static constexpr double pointStep = 0.004;
    /// Points moved before the gesture settles on an axis, and sideways before it switches the track.
    static constexpr double axisThreshold = 6;
    static constexpr double swipeThreshold = 50;

    [[nodiscard]] std::optional<Action> receive(const Sample& sample);

    bool operator==(const ShelfScrollGesture&) const = default;

private:
    enum class Axis { horizontal, vertical };

    [[nodiscard]] std::optional<Action> swipe();

    std::optional<Axis> m_axis;
    double m_right = 0;
    double m_up = 0;
    bool m_fired = false;
};

} // namespace Pellmora
