/*
 * Draws the curve between two points of the parent item and decides which points count as hits on
 * it. A change of either end runs layOut, which rebuilds the curve, moves and resizes the item
 * around it and asks for a repaint. A change of style only asks for the repaint. updatePaintNode
 * then copies the curve and pen into a StrokeNode, and render works from those copies, not from
 * the item.
 */
#include <PellmoraApp/Widgets/Editor/Canvas/WidgetLinkShape.h>

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace Pellmora {
namespace {

// Keeps a bend in the curve when the ends lie nearly above one another.
constexpr qreal leastPull = 40;
// The full width of the hit band, so a point up to 5 to either side of the curve counts.
constexpr qreal hitWidth = 10;
constexpr qreal dashLength = 5;
constexpr qreal gapLength = 4;

/// Leaves `from` to the right and enters `to` from the left, wherever the two lie.
QPainterPath curveBetween(QPointF from, QPointF to)
{
    // Half the horizontal distance, but at least 40: ends 200 apart give 100, ends 50 apart give
    // 40 and not 25.
    const QPointF pull(std::max(std::abs(to.x() - from.x()) / 2, leastPull), 0);
    QPainterPath curve(from);
    curve.cubicTo(from + pull, to - pull, to);
    return curve;
}

struct StrokeNode final : QSGRenderNode {
    QQuickWindow* window = nullptr;
    QRectF bounds;
    QPainterPath path;
    QPen pen;

    [[nodiscard]] RenderingFlags flags() const override { return BoundedRectRendering; }
    [[nodiscard]] QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The region is in the window's coordinates, so it goes before the transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->strokePath(path, pen);
    }
};

} // namespace

WidgetLinkShape::WidgetLinkShape(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &WidgetLinkShape::endsChanged, this, &WidgetLinkShape::layOut);
    connect(this, &WidgetLinkShape::styleChanged, this, &QQuickItem::update);
}

bool WidgetLinkShape::contains(const QPointF& point) const
{
    // The rectangle test comes first, since it is cheap and spares most points the building of a
    // stroke outline.
    return QQuickItem::contains(point)
           && QPainterPathStroker(QPen(Qt::black, hitWidth)).createStroke(m_curve).contains(point);
}

void WidgetLinkShape::layOut()
{
    const QPainterPath curve = curveBetween(m_from, m_to);
    // The margin of 5 leaves room for the hit band, and the rounding outwards puts the item on
    // whole coordinates. A level link from (0, 0) to (100, 0) gets the frame (-5, -5) with size
    // 110 by 10.
    const QRectF frame = (curve.boundingRect() + (QMarginsF() + hitWidth / 2)).toAlignedRect();
    // From the parent's coordinates into the item's own, which both contains and the node use. In
    // the example above the curve then starts at (5, 5).
    m_curve = curve.translated(-frame.topLeft());
    setPosition(frame.topLeft());
    setSize(frame.size());
    update();
}

QSGNode* WidgetLinkShape::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = old ? static_cast<StrokeNode*>(old) : new StrokeNode;
    node->window = window();
    node->bounds = boundingRect();
    node->path = m_curve;
    node->pen = QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap);
    // QPen counts dashes in pen widths, so the division keeps them 5 and 4 long at any width. At
    // width 2 the pattern is 2.5 and 2.
    if (m_dashed)
        node->pen.setDashPattern({dashLength / m_lineWidth, gapLength / m_lineWidth});
    // The node is reused, and the scene graph cannot tell that its fields were changed.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}

} // namespace Pellmora

#include "moc_WidgetLinkShape.cpp"
