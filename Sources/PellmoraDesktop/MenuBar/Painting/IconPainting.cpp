#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>

#include <QPainter>

namespace Pellmora {

void paintIcon(QPainter& painter, const QIcon& icon, const QRectF& frame, std::optional<QColor> tint)
{
    const double scale = painter.device()->devicePixelRatio();
    QImage image = icon.pixmap(frame.size().toSize(), scale).toImage();
    if (image.isNull())
        return;

    image.setDevicePixelRatio(1);
    image = image.scaled((frame.size() * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (tint) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter tinter(&image);
        tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tinter.fillRect(image.rect(), *tint);
    }

    const QPoint topLeftPixel = (frame.center() * scale - QPointF(image.width(), image.height()) / 2).toPoint();
    image.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(topLeftPixel) / scale, image);
}

} // namespace Pellmora
