#pragma once

#include <PellmoraCore/Appearance/MenuBarAppearanceConfiguration.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>
#include <QRectF>

#include <map>

namespace Pellmora {

class Clock;
class DesktopTheme;
class OverlayLayer;
class Screens;

/// Paints the user's tint, border and shadow on the menu bar of every screen, following the screens and the theme.
class MenuBarAppearanceOverlay final : public QObject {
    Q_OBJECT

public:
    static constexpr Duration themeSettleDelay = 150ms;

    MenuBarAppearanceOverlay(OverlayLayer& layer, const Screens& screens, const DesktopTheme& theme, Clock& clock);
    ~MenuBarAppearanceOverlay() override;

    [[nodiscard]] static MenuBarAppearanceScheme systemScheme(const DesktopTheme& theme);

    void apply(const MenuBarAppearanceConfiguration& configuration);
    /// Leaves the bars bare until the next `apply`.
    void removeAll();

Q_SIGNALS:
    /// Some bar looks different now, and with it the ink of its items.
    void redrawn();

private:
    /// Everything that decides the drawing on one screen, measured from that screen's top left corner.
    struct Panel {
        MenuBarAppearanceStyle style;
        QRectF bar;
        std::optional<QRectF> notch;
        double scale = 1;

        bool operator==(const Panel&) const = default;
    };

    using Panels = std::map<std::uint32_t, Panel>;

    void reconcile();
    Task<> reconcileAfter(Duration delay);
    [[nodiscard]] Panels wantedPanels() const;
    void show(std::uint32_t screen, const Panel& panel);

    OverlayLayer& m_layer;
    const Screens& m_screens;
    const DesktopTheme& m_theme;
    Clock& m_clock;
    std::optional<MenuBarAppearanceConfiguration> m_configuration;
    Panels m_panels;
    TaskScope m_tasks;
};

} // namespace Pellmora
