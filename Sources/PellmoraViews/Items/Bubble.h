#pragma once

#include <QPainterPath>
#include <QQuickPaintedItem>

namespace Pellmora {

/// The ground of a popover or a panel: a rounded rectangle, perhaps with an arrow. The arrow is within the item.
class Bubble : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER m_borderColor NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY changed)
    /// A `Qt::Edge`, or 0 for no arrow.
    Q_PROPERTY(int arrowEdge MEMBER m_arrowEdge NOTIFY changed)
    /// Where the arrow's tip is along its edge, from the left or from the top.
    Q_PROPERTY(qreal arrowOffset MEMBER m_arrowOffset NOTIFY changed)
    Q_PROPERTY(qreal arrowLength READ arrowLength CONSTANT)

public:
    explicit Bubble(QQuickItem* parent = nullptr);

    [[nodiscard]] static qreal arrowLength() { return 9; }
    [[nodiscard]] QPainterPath outline(qreal inset = 0) const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QColor m_color = Qt::white;
    QColor m_borderColor = Qt::transparent;
    qreal m_radius = 0;
    int m_arrowEdge = 0;
    qreal m_arrowOffset = 0;
};

} // namespace Pellmora
