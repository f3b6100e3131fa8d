#pragma once

#include <PellmoraDesktop/Windows/PanelWindow.h>
#include <PellmoraViews/ViewHost.h>

#include <QRect>

namespace Pellmora {

/// A floating panel that keeps the size its view asks for. If the view is a `PanelSurface`, the panel takes its
/// outline. Places are those of the view, without its shadow, in points from the top left of the primary screen.
class ViewPanel final : public ViewHost {
public:
    ViewPanel(ViewEngine& engine, const View& view, PanelOptions options = {});

    [[nodiscard]] PanelWindow& panel() { return m_panel; }
    [[nodiscard]] int margin() const override;

    /// The size that the view has for what it shows now.
    [[nodiscard]] QSize size();
    [[nodiscard]] QRect frame() const;

    /// Shows the panel there, or moves it.
    void present(QPoint topLeft);
    /// Shows the panel centred on `anchor` and under it (or over it, for want of room), within the screen. A
    /// `PanelSurface` with `hasArrow` points at the anchor.
    void presentBeside(const QRect& anchor);

private:
    void fit();
    void place();
    void placeBeside(const QRect& anchor);
    void applyShape();

    PanelWindow m_panel;
    QPoint m_topLeft;
    std::optional<QRect> m_anchor;
};

} // namespace Pellmora
