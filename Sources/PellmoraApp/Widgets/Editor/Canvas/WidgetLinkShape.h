#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickItem>

namespace Pellmora {

/// The curve of a link between two points of its parent. It sizes itself, and contains only what is near the curve.
/// It draws straight into the window: a painted item would keep an image as large as the link is long.
class WidgetLinkShape : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QPointF from MEMBER m_from NOTIFY endsChanged)
    Q_PROPERTY(QPointF to MEMBER m_to NOTIFY endsChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY styleChanged)
    Q_PROPERTY(qreal lineWidth MEMBER m_lineWidth NOTIFY styleChanged)
    Q_PROPERTY(bool dashed MEMBER m_dashed NOTIFY styleChanged)

public:
    explicit WidgetLinkShape(QQuickItem* parent = nullptr);

    [[nodiscard]] bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void endsChanged();
    void styleChanged();

private:
    void layOut();
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QPointF m_from;
    QPointF m_to;
    QColor m_color;
    qreal m_lineWidth = 2;
    bool m_dashed = false;
    QPainterPath m_curve;
};

} // namespace Pellmora
