/*
 * Picks the index where a dragged item lands, by comparing distances in the row as it stands
 * before the drop. Edges are counted back from the right end, where the row is anchored. Each rule
 * hands `nearest` its own measure: the item's future left edge, or the present edges of its
 * neighbours.
 */
#include <PellmoraDesktop/MenuBar/Model/DropRule.h>

#include <cmath>
#include <numeric>

namespace Pellmora::DropRule {

namespace {

/// The edge between the items `index - 1` and `index`.
double edgeBefore(const Row& row, std::size_t index)
{
    return row.right - std::accumulate(row.widths.begin() + std::ptrdiff_t(index), row.widths.end(), 0.0);
}

/// The index of the least distance. The item stays where it is unless another place is strictly better.
std::size_t nearest(const Row& row, auto distanceAt)
{
    std::size_t best = row.dragged;
    for (std::size_t index = 0; index < row.widths.size(); ++index) {
        if (distanceAt(index) < distanceAt(best))
            best = index;
    }
    return best;
}

std::size_t byNeighbourEdge(const Row& row, double x)
{
    return nearest(row, [&](std::size_t index) {
        const double toLeftEdge = std::abs(edgeBefore(row, index) - x);
        const double toRightEdge = std::abs(edgeBefore(row, index + 1) - x);
        // Both of the item's own edges mean that it stays.
        if (index == row.dragged)
            return std::min(toLeftEdge, toRightEdge);
        return index < row.dragged ? toLeftEdge : toRightEdge;
    });
}

} // namespace

double Row::leftEdgeAt(std::size_t index) const
{
    // Going right, the neighbours close the gap that the item leaves. With widths 20, 30, 40
    // ending at 100, item 0 at index 1 starts at 60 - 20 = 40.
    return index <= dragged ? edgeBefore(*this, index) : edgeBefore(*this, index + 1) - widths[dragged];
}

std::size_t byLeftEdge(const Row& row, double left)
{
    return nearest(row, [&](std::size_t index) { return std::abs(row.leftEdgeAt(index) - left); });
}

std::size_t forSyntheticRelease(const Row& row, double x, double screenLeft)
{
    return x < screenLeft ? byLeftEdge(row, x - overshoot) : byNeighbourEdge(row, x - overshoot);
}

} // namespace Pellmora::DropRule
