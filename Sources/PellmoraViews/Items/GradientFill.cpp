/*
 * Paints a rounded rectangle with its colours spread evenly along one axis, and repaints when a
 * property changes.
 */
#include <PellmoraViews/Items/GradientFill.h>

#include <QPainter>

namespace Pellmora {

GradientFill::GradientFill(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    for (const auto signal : {&GradientFill::changed, &GradientFill::radiusChanged})
        connect(this, signal, this, [this] { update(); });
}

void GradientFill::paint(QPainter* painter)
{
    if (m_colors.isEmpty())
        return;
    QLinearGradient gradient({}, m_horizontal ? QPointF(width(), 0) : QPointF(0, height()));
    // Three colours give stops at 0, 0.5 and 1. The lower bound avoids a division by zero for a
    // single colour, and the cap below keeps rounding from passing 1, which a gradient refuses.
    const qreal step = 1.0 / std::max<qsizetype>(m_colors.size() - 1, 1);
    for (int index = 0; const QVariant& color : std::as_const(m_colors))
        gradient.setColorAt(std::min(step * index++, 1.0), color.value<QColor>());

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(boundingRect(), m_radius, m_radius);
}

} // namespace Pellmora

#include "moc_GradientFill.cpp"
