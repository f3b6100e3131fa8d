/*
 * Builds the outline of a rounded rectangle with an optional arrow, then fills and borders it. The
 * geometry is worked out once, with the arrow on top; for other edges the finished path is flipped
 * or has its axes swapped. A change to any of the properties asks for a repaint.
 */
#include <PellmoraViews/Items/Bubble.h>

#include <QPainter>

namespace Pellmora {

namespace {

constexpr qreal arrowHalfWidth = 14;

/// Clockwise from the top left, with the arrow, if there is one, standing on the top edge.
QPainterPath uprightOutline(const QRectF& body, qreal radius, std::optional<qreal> arrowOffset)
{
    // A radius beyond half the shorter side is cut to that half: 30 on a body of 100 by 40 gives a
    // diameter of 40.
    const qreal diameter = std::min({2 * radius, body.width(), body.height()});
    const QSizeF corner(diameter, diameter);

    QPainterPath path({body.left(), body.top() + diameter / 2});
    path.arcTo({body.topLeft(), corner}, 180, -90);
    // How far the tip may stray from the centre with both feet on the straight part of the edge. A
    // width of 200 and a diameter of 20 give 76, so the tip stays between 24 and 176. Where the
    // feet do not fit, the arrow is left out.
    if (const qreal reach = body.width() / 2 - diameter / 2 - arrowHalfWidth; arrowOffset && reach >= 0) {
        const qreal x = std::clamp(*arrowOffset, body.center().x() - reach, body.center().x() + reach);
        const qreal tip = body.top() - Bubble::arrowLength();
        path.lineTo(x - arrowHalfWidth, body.top());
        path.cubicTo(x - 6, body.top(), x - 4, tip, x, tip);
        path.cubicTo(x + 4, tip, x + 6, body.top(), x + arrowHalfWidth, body.top());
    }
    path.arcTo({body.topRight() - QPointF(diameter, 0), corner}, 90, -90);
    path.arcTo({body.bottomRight() - QPointF(diameter, diameter), corner}, 0, -90);
    path.arcTo({body.bottomLeft() - QPointF(0, diameter), corner}, 270, -90);
    path.closeSubpath();
    return path;
}

} // namespace

Bubble::Bubble(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Bubble::changed, this, [this] { update(); });
}

QPainterPath Bubble::outline(qreal inset) const
{
    const bool sideways = m_arrowEdge == Qt::LeftEdge || m_arrowEdge == Qt::RightEdge;
    const QRectF frame = QRectF({}, sideways ? size().transposed() : size()) - (QMarginsF() + inset);
    if (m_arrowEdge == 0)
        return uprightOutline(frame, m_radius - inset, {});

    const QPainterPath upright =
        uprightOutline(frame.adjusted(0, arrowLength(), 0, 0), m_radius - inset, m_arrowOffset);
    switch (m_arrowEdge) {
    // The left and right cases swap x and y, so an offset measured from the left becomes one from
    // the top.
    case Qt::BottomEdge: return QTransform(1, 0, 0, -1, 0, height()).map(upright);
    case Qt::LeftEdge: return QTransform(0, 1, 1, 0, 0, 0).map(upright);
    case Qt::RightEdge: return QTransform(0, 1, -1, 0, width(), 0).map(upright);
    default: return upright;
    }
}

void Bubble::paint(QPainter* painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline(), m_color);
    // Half a unit of inset keeps the whole width of the border within the item.
    painter->strokePath(outline(0.5), QPen(m_borderColor, 1));
}

} // namespace Pellmora

#include "moc_Bubble.cpp"
