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
    QImage image((placed->frame.size() * screen.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(screen.scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ItemFace::paint(painter, *placed->item, {{}, placed->frame.size()}, m_bar.background().layers(screen).ink);
    return image;
}

QImage BarCapture::captureRegion(WindowNumber window, const QRectF& region) const
{
    for (const BarScreen& screen : m_bar.screens()) {
        if (m_bar.background().layers(screen).wallpaperWindow != window)
            continue;
        const QRectF inScreen = region.intersected(screen.frame).translated(-screen.frame.topLeft());
        return m_bar.background().picture(screen, inScreen.toRect());
    }
    return {};
}

} // namespace Pellmora
