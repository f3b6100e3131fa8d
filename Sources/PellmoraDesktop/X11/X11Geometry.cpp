#include <PellmoraDesktop/X11/X11Geometry.h>

#include <QGuiApplication>
#include <QScreen>

// Qt scales each screen about its top left corner, which is therefore the same in both units.
namespace Pellmora::X11Geometry {
namespace {

QPointF scaled(QPointF position, const QScreen* screen, double factor)
{
    const QPointF corner = screen->geometry().topLeft();
    return corner + (position - corner) * factor;
}

} // namespace

QPointF toPoints(QPointF pixel)
{
    const QScreen* home = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect pixels(screen->geometry().topLeft(), screen->size() * screen->devicePixelRatio());
        if (pixels.contains(pixel.toPoint()))
            home = screen;
    }
    return home ? scaled(pixel, home, 1 / home->devicePixelRatio()) : pixel;
}

QPointF toPixels(QPointF point)
{
    const QScreen* home = QGuiApplication::screenAt(point.toPoint());
    if (!home)
        home = QGuiApplication::primaryScreen();
    return home ? scaled(point, home, home->devicePixelRatio()) : point;
}

} // namespace Pellmora::X11Geometry
