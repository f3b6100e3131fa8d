#pragma once

#include <cstddef>
#include <vector>

/// Decides where a dragged item lands. Every rule answers with the index that the item has after the move.
namespace Pellmora::DropRule {

/// A synthetic drop is aimed this far right of the edge that it means.
inline constexpr double overshoot = 5;

/// The row as it is before the drop.
struct Row {
    /// The items that can change places, from left to right.
    std::vector<double> widths;
    /// The right edge of the last of them.
    double right = 0;
    std::size_t dragged = 0;

    /// Where the dragged item's left edge would be at this index.
    [[nodiscard]] double leftEdgeAt(std::size_t index) const;
};

/// The index that puts the item's left edge nearest to `left`: the item follows the hand that drags it.
[[nodiscard]] std::size_t byLeftEdge(const Row& row, double left);

/// The index for a synthetic release at `x`. Drops left of the screen are aimed at where the item will be, and all
/// others at the edge of a neighbour as it stands now.
[[nodiscard]] std::size_t forSyntheticRelease(const Row& row, double x, double screenLeft);

} // namespace Pellmora::DropRule
