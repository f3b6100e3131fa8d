/*
 * Draws a style in its normal state on first request, at the application's device pixel ratio, and
 * then returns the stored image. A null image is tried again.
 */
#include <PellmoraApp/Settings/General/IconPictures.h>

#include <PellmoraApp/StatusItem/StatusItemIcon.h>

#include <QGuiApplication>

namespace Pellmora {

QImage IconPictures::picture(MenuBarIconStyle style)
{
    QImage& picture = m_pictures[style];
    if (picture.isNull()) {
        const StatusImage image = StatusItemIcon::make(StatusIconState::normal, style);
        picture = image.icon.pixmap(image.size, qGuiApp->devicePixelRatio()).toImage();
    }
    return picture;
}

} // namespace Pellmora
