#pragma once

#include <PellmoraCore/Reveal/MenuBarGeometry.h>
#include <PellmoraPlatform/Discovery/ApplicationMenuBar.h>

namespace Pellmora {

class Screens;
class WindowListing;

/// Measures the menu bar of the screen under a point, in points from the top left of the primary screen.
class MenuBarGeometryProbe {
public:
    MenuBarGeometryProbe(const Screens& screens, const Accessibility& accessibility);

    /// The same frame, given with its origin at the bottom left as panels are placed.
    [[nodiscard]] QRectF serverFrame(const QRectF& frame) const;
    [[nodiscard]] std::optional<QRectF> bar(QPointF at) const;
    [[nodiscard]] std::optional<MenuBarGeometry> snapshot(QPointF at, const WindowListing& windows) const;

private:
    const Screens& m_screens;
    ApplicationMenuBar m_applicationMenus;
};

} // namespace Pellmora
