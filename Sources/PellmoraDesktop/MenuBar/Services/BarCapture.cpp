/*
 * Produces pictures of status items and of the wallpaper from the bar's model. An item is found by
 * its window number and painted on a clear image, while a region is cut from the background of the
 * screen whose wallpaper window was named. Other windows give a null image.
 */
#include <PellmoraDesktop/MenuBar/Services/BarCapture.h>

#include <PellmoraDesktop/MenuBar/Model/MenuBar.h>
#include <PellmoraDesktop/MenuBar/Painting/ItemFace.h>

#include <QPainter>

namespace Pellmora {

BarCapture::BarCapture(const MenuBar& bar)
    : m_bar(bar)
{
}

QImage BarCapture::capture(WindowNumber window) const
{
    const auto placed = m_bar.find(window);
    if (!placed)
        return {};

    const BarScreen& screen = m_bar.activeScreen();
    // The image is sized in pixels and then given the screen's scale, so painting goes on in
    // points: 60 by 28 at scale 2 makes 120 by 56 pixels.
    QImage image((placed->frame.size() * screen.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(screen.scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The item is drawn in the inks of its place on the bar, as it is seen there.
    const QRectF frame({}, placed->frame.size());
    for (const auto& [part, ink] : m_bar.background().inksBehind(screen, placed->frame)) {
        painter.save();
        // The parts lie in the bar's coordinates, while the image starts at the item's own corner.
        // The whole item is painted for each part, and the clip keeps each ink to its own.
        painter.setClipRect(part.translated(-placed->frame.topLeft()), Qt::IntersectClip);
        ItemFace::paint(painter, *placed->item, frame, ink);
        painter.restore();
    }
    return image;
}

QImage BarCapture::captureRegion(WindowNumber window, const QRectF& region) const
{
    for (const BarScreen& screen : m_bar.screens()) {
        if (m_bar.background().layers(screen).wallpaperWindow != window)
            continue;
        // For a screen that starts at x = 1920, a region from 1900 to 2020 is cut to 1920 to 2020
        // and becomes 0 to 100.
        const QRectF inScreen = region.intersected(screen.frame).translated(-screen.frame.topLeft());
        return m_bar.background().picture(screen, inScreen.toRect());
    }
    return {};
}

} // namespace Pellmora
