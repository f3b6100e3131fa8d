#pragma once

#include <QQuickPaintedItem>

namespace Pellmora {

/// A rounded rectangle whose colours run evenly from top to bottom, or from left to right. The software renderer
/// leaves the corners of a `Rectangle` with a gradient jagged.
class GradientFill : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY radiusChanged)
    Q_PROPERTY(bool horizontal MEMBER m_horizontal NOTIFY changed)

public:
    explicit GradientFill(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();
    void radiusChanged();

private:
    QVariantList m_colors;
    qreal m_radius = 0;
    bool m_horizontal = false;
};

} // namespace Pellmora
