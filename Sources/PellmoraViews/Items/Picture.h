#pragma once

#include <QQuickPaintedItem>

namespace Pellmora {

/// Shows a `QImage` or a `QIcon` from C++, smoothly scaled, and perhaps tinted or with round corners.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    /// An image's size in points is the implicit size. Anything that is not a picture draws nothing.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY imageChanged)
    /// Unless it is transparent, only the picture's shape counts, and is filled with this.
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY styleChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY styleChanged)
    /// Covers the item, where it would otherwise fit inside.
    Q_PROPERTY(bool crops MEMBER m_crops NOTIFY styleChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    [[nodiscard]] const QVariant& image() const { return m_image; }
    void setImage(const QVariant& image);
    [[nodiscard]] bool isEmpty() const;

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void imageChanged();
    void styleChanged();

private:
    [[nodiscard]] QImage pixels(qreal scale) const;

    QVariant m_image;
    QColor m_tint = Qt::transparent;
    qreal m_radius = 0;
    bool m_crops = false;
};

} // namespace Pellmora
