#pragma once

/// Decides whether the shown and the hidden section together are too wide for the menu bar.
namespace Pellmora::SectionOverflow {

/// Overflow starts above the room and ends below it, so that one item more or less doesn't flip the answer.
inline constexpr double enterFactor = 1.1;
inline constexpr double leaveFactor = 0.9;
inline constexpr double notchHalfWidth = 140;

struct Context {
    double shownWidth = 0;
    double hiddenWidth = 0;
    double screenWidth = 0;
    double applicationMenuWidth = 0;
    bool hasNotch = false;
    bool wasOverflowing = false;
};

[[nodiscard]] bool overflows(const Context& context);

} // namespace Pellmora::SectionOverflow
