/*
 * Computes where cards, sockets and new nodes lie, from node positions and the fixed card measures
 * alone, and keeps no state. Both anchors and the drop test go through rowStart, so a link is
 * drawn to the same point at which it can be dropped.
 */
#include <PellmoraApp/Widgets/Editor/Canvas/WidgetCanvasGeometry.h>

#include <QLineF>

#include <cmath>

namespace Pellmora::WidgetCanvasGeometry {
namespace {

constexpr QSizeF smallestCanvas{1600, 1000};
constexpr QSizeF freeSpace{400, 400};

constexpr double cascadeStart = 100;
constexpr double cascadeStep = 24;
constexpr std::size_t cascadeLength = 10;

QPointF rowStart(const WidgetNode& node, std::ptrdiff_t row)
{
    // The half row leads to the middle: row 1 of a node at (100, 100) gives y = 100 + 32 + 1.5 *
    // 22 = 165.
    return {node.x, node.y + headerHeight + (static_cast<double>(row) + 0.5) * rowHeight};
}

std::optional<QPointF> rowStart(const WidgetNode& node, const std::vector<WidgetSocket>& sockets, const QString& name)
{
    const auto socket = std::ranges::find(sockets, name, &WidgetSocket::name);
    return socket == sockets.end() ? std::nullopt : std::optional(rowStart(node, socket - sockets.begin()));
}

} // namespace

QSizeF canvasSize(const Widget& widget)
{
    QSizeF size = smallestCanvas;
    for (const WidgetNode& node : widget.nodes) {
        const auto rows = static_cast<double>(std::max(node.kind.inputs().size(), node.kind.outputs().size()));
        // A card at (1500, 100) with two rows ends at (1690, 176), which asks for 2090 by 576; the
        // canvas becomes 2090 by 1000, because the smallest height still holds.
        size = size.expandedTo(QSizeF(node.x + cardWidth, node.y + headerHeight + rows * rowHeight) + freeSpace);
    }
    return size;
}

QPointF newNodePosition(const Widget& widget)
{
    // The offset follows the number of nodes: 100 for none, 316 for nine, and 100 again for ten.
    const double offset = cascadeStart + cascadeStep * static_cast<double>(widget.nodes.size() % cascadeLength);
    return {offset, offset};
}

QPointF movedPosition(const WidgetNode& node, QPointF translation)
{
    return {std::max(0.0, std::round(node.x + translation.x())), std::max(0.0, std::round(node.y + translation.y()))};
}

std::optional<QPointF> inputAnchor(const Widget& widget, const WidgetPort& input)
{
    const WidgetNode* node = widget.node(input.node);
    return node ? rowStart(*node, node->kind.inputs(), input.socket) : std::nullopt;
}

std::optional<QPointF> outputAnchor(const Widget& widget, const WidgetPort& output)
{
    const WidgetNode* node = widget.node(output.node);
    const auto start = node ? rowStart(*node, node->kind.outputs(), output.socket) : std::nullopt;
    // Outputs sit on the right edge of the card, one card width from the start of the row. A
    // missing node or socket stays empty.
    return start.transform([](QPointF point) { return point + QPointF(cardWidth, 0); });
}

std::optional<WidgetLink> droppedLink(const Widget& widget, const WidgetPort& from, QPointF point)
{
    std::optional<WidgetLink> nearest;
    double nearestDistance = 0;
    for (const WidgetNode& node : widget.nodes) {
        for (std::ptrdiff_t row = 0; const WidgetSocket& input : node.kind.inputs()) {
            // The row advances for every input, also for those that cannot take the link, or later
            // sockets would be measured too high.
            const double distance = QLineF(rowStart(node, row++), point).length();
            const WidgetLink link{from, {node.id, input.name}};
            // A distance of exactly dropReach still counts. The strict comparison keeps the
            // earlier of two equals, and canLink is asked last, only for an input that would win.
            if (distance <= dropReach && (!nearest || distance < nearestDistance) && widget.canLink(link)) {
                nearest = link;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

} // namespace Pellmora::WidgetCanvasGeometry
