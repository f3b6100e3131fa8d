/*
 * Copies what the primary screen shows into an image, whole or in part.
 */
#include <Support/Live/ScreenPixels.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace Pellmora::Testing::ScreenPixels {

QImage grab(const QRect& area)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect wanted = area.isNull() ? screen->geometry() : area;
    return screen->grabWindow(0, wanted.x(), wanted.y(), wanted.width(), wanted.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QColor colorAt(QPoint point)
{
    // Where a point covers several pixels, this is the colour of the top left one.
    return grab({point, QSize(1, 1)}).pixelColor(0, 0);
}

} // namespace Pellmora::Testing::ScreenPixels
