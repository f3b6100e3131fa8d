#include <PellmoraPlatform/Discovery/MenuBarGeometryProbe.h>

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>

namespace Pellmora {

MenuBarGeometryProbe::MenuBarGeometryProbe(const Screens& screens, const Accessibility& accessibility)
    : m_screens(screens)
    , m_applicationMenus(accessibility)
{
}

QRectF MenuBarGeometryProbe::serverFrame(const QRectF& frame) const
{
    return m_screens.flipped(frame);
}

std::optional<QRectF> MenuBarGeometryProbe::bar(QPointF at) const
{
    return m_screens.at(at).transform(&Screen::menuBarFrame);
}

std::optional<MenuBarGeometry> MenuBarGeometryProbe::snapshot(QPointF at, const WindowListing& windows) const
{
    const auto screen = m_screens.at(at);
    if (!screen)
        return std::nullopt;

    MenuBarGeometry geometry{.bar = screen->menuBarFrame(),
                             .applicationMenuMaxX = m_applicationMenus.ownerRightEdge(screen->frame),
                             .items = {},
                             .notch = screen->notch()};
    for (const auto& window : windows.menuBarWindows(true)) {
        const double y = window.frame.center().y();
        if (window.alpha > 0 && MenuBarWindowLocator::isItemSized(window.frame) && y >= geometry.bar.top()
            && y < geometry.bar.bottom())
            geometry.items.append(window.frame);
    }
    return geometry;
}

} // namespace Pellmora
