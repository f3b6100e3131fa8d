#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>

#include <PellmoraDesktop/MenuBar/OverlayLayer.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Appearance/AppearancePainting.h>

#include <QPainter>

namespace Pellmora {

namespace {

/// Without a compositor nothing shows below the bar, so the shape gives up this much of its height to its shadow.
constexpr double roomForShadow = 2;

/// The border straddles the outline, which therefore keeps half a border away from every edge that would cut it.
QRectF outlineFrame(QRectF bar, const MenuBarAppearanceStyle& style, bool hasCompositor)
{
    const double halfBorder = style.borderWidth / 2;
    const double bottom = halfBorder + (style.shadowEnabled && !hasCompositor ? roomForShadow : 0);
    return bar - QMarginsF(halfBorder, halfBorder, halfBorder, bottom);
}

} // namespace

MenuBarAppearanceOverlay::MenuBarAppearanceOverlay(OverlayLayer& layer, const Screens& screens,
                                                   const DesktopTheme& theme, Clock& clock)
    : m_layer(layer)
    , m_screens(screens)
    , m_theme(theme)
    , m_clock(clock)
{
    // Queued, so that the bar has heard of a new screen first. It drops the drawing of one that was gone meanwhile.
    connect(
        &screens, &Screens::changed, this,
        [this] {
            for (auto& [screen, panel] : m_panels)
                panel = {};
            reconcile();
        },
        Qt::QueuedConnection);
    connect(&theme, &DesktopTheme::changed, this, [this] { m_tasks.start(reconcileAfter(themeSettleDelay)); });
}

MenuBarAppearanceOverlay::~MenuBarAppearanceOverlay()
{
    blockSignals(true);
    removeAll();
}

MenuBarAppearanceScheme MenuBarAppearanceOverlay::systemScheme(const DesktopTheme& theme)
{
    return theme.isDark() ? MenuBarAppearanceScheme::dark : MenuBarAppearanceScheme::light;
}

void MenuBarAppearanceOverlay::apply(const MenuBarAppearanceConfiguration& configuration)
{
    m_configuration = configuration;
    reconcile();
}

void MenuBarAppearanceOverlay::removeAll()
{
    m_configuration.reset();
    reconcile();
}

void MenuBarAppearanceOverlay::reconcile()
{
    const Panels before = std::exchange(m_panels, wantedPanels());
    if (before == m_panels)
        return;

    for (const auto& [screen, panel] : before) {
        if (!m_panels.contains(screen))
            m_layer.setOverlay(screen, {});
    }
    for (const auto& [screen, panel] : m_panels)
        show(screen, panel);
    Q_EMIT redrawn();
}

Task<> MenuBarAppearanceOverlay::reconcileAfter(Duration delay)
{
    co_await m_clock.sleep(delay);
    reconcile();
}

MenuBarAppearanceOverlay::Panels MenuBarAppearanceOverlay::wantedPanels() const
{
    if (!m_configuration || !m_configuration->requiresPanels(systemScheme(m_theme)))
        return {};

    const auto& style = m_configuration->style(systemScheme(m_theme));
    Panels panels;
    for (const Screen& screen : m_screens.all()) {
        const auto local = [&](const QRectF& frame) { return frame.translated(-screen.frame.topLeft()); };
        panels[screen.id] = {
            .style = style,
            .bar = outlineFrame(local(screen.menuBarFrame()), style, m_theme.hasCompositor()),
            .notch = screen.notch().transform(local),
            .scale = screen.scale,
        };
    }
    return panels;
}

/// The bar repaints often, on every frame of a drag, so it gets a finished picture.
void MenuBarAppearanceOverlay::show(std::uint32_t screen, const Panel& panel)
{
    const QSizeF size(panel.bar.left() + panel.bar.right(), Screen::menuBarHeight + OverlayLayer::overhang);
    QImage picture((size * panel.scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(panel.scale);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        AppearancePainting::paint(painter, panel.style, panel.bar, panel.notch);
    }
    m_layer.setOverlay(screen, [picture](QPainter& painter) { painter.drawImage(QPointF(), picture); });
}

} // namespace Pellmora

#include "moc_MenuBarAppearanceOverlay.cpp"
