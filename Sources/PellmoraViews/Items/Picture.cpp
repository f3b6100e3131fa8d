/*
 * Holds a picture as a variant and draws it centred in the item. Each paint asks for a copy scaled
 * to the window's device pixels, uses it as a brush for a rounded rectangle, and then lays the
 * tint over it.
 */
#include <PellmoraViews/Items/Picture.h>

#include <QIcon>
#include <QPainter>
#include <QQuickWindow>

namespace Pellmora {

Picture::Picture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    connect(this, &Picture::styleChanged, this, [this] { update(); });
}

void Picture::setImage(const QVariant& image)
{
    if (image == m_image)
        return;
    m_image = image;
    const QSizeF points = image.value<QImage>().deviceIndependentSize();
    setImplicitSize(points.width(), points.height());
    update();
    Q_EMIT imageChanged();
}

bool Picture::isEmpty() const
{
    return m_image.value<QImage>().isNull() && m_image.value<QIcon>().isNull();
}

QImage Picture::pixels(qreal scale) const
{
    const QIcon icon = m_image.value<QIcon>();
    // An icon is rendered for the item's size and the scale; an image is taken as it is.
    const QImage source = icon.isNull() ? m_image.value<QImage>() : icon.pixmap(size().toSize(), scale).toImage();
    if (source.isNull())
        return {};
    // Scaling here averages the pixels; the painter would only sample them.
    QImage scaled =
        source.scaled((size() * scale).toSize(), m_crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                      Qt::SmoothTransformation);
    // One pixel must count as one unit, because the painter works in device pixels once it has
    // undone the window's scale.
    scaled.setDevicePixelRatio(1);
    return scaled;
}

void Picture::paint(QPainter* painter)
{
    const qreal scale = window()->effectiveDevicePixelRatio();
    const QImage picture = pixels(scale);
    if (picture.isNull())
        return;

    const QRectF bounds({}, size() * scale);
    const QPoint corner = (bounds.center() - QRectF(picture.rect()).center()).toPoint();
    painter->scale(1 / scale, 1 / scale);
    painter->setRenderHint(QPainter::Antialiasing, m_radius > 0);
    painter->setPen(Qt::NoPen);
    // A brush repeats from its origin, so the origin has to be the picture's own corner.
    painter->setBrushOrigin(corner);
    painter->setBrush(picture);
    // The overlap is the picture when it fits inside and the item when it is cropped, so the round
    // corners fall on what is visible and the brush does not repeat.
    painter->drawRoundedRect(bounds & QRectF(corner, picture.size()), m_radius * scale, m_radius * scale);
    if (m_tint.alpha() > 0) {
        // Keeps the opacity of what is drawn and replaces its colour.
        painter->setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter->fillRect(bounds, m_tint);
    }
}

} // namespace Pellmora

#include "moc_Picture.cpp"
