#include <PellmoraApp/SecondaryBar/SecondaryBar.h>

#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Opening/ItemOpener.h>
#include <PellmoraApp/Opening/Sightings.h>
#include <PellmoraApp/Palette/GroupBar.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/Reveal/RevealModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Input/Cursor.h>
#include <PellmoraFoundation/Variant.h>

namespace Pellmora {
namespace {

constexpr double followTolerance = 1;

bool covers(const std::optional<QRectF>& frame, QPointF point)
{
    return frame && frame->contains(point);
}

/// The menu bar, down to where windows may begin.
QRectF topBand(const Screen& screen)
{
    QRectF band = screen.menuBarFrame();
    band.setBottom(std::max(band.bottom(), screen.visibleFrame.top()));
    return band;
}

} // namespace

SecondaryBar::SecondaryBar(Parts parts)
    : m_parts(parts)
    , m_panel(parts.views, {.onSelect = [this](const QUuid& id, MouseButton button) { selectInBar(id, button); },
                            .onPointerInside = [this](bool inside) { barPointer(inside); }})
    , m_dismissal(parts.events, parts.applications)
    , m_barShownAt(parts.clock.now())
{
}

BarContents::Sources SecondaryBar::contentSources() const
{
    return {.document = m_parts.document,
            .groups = m_parts.groups,
            .sightings = {.screens = m_parts.screens,
                          .windows = m_parts.windows,
                          .mirror = m_parts.mirror,
                          .images = m_parts.images}};
}

// Showing and closing.

std::optional<QString> SecondaryBar::presentSecondaryBar(const SecondaryBarRequest& request)
{
    if (m_parts.document.isPreview())
        return L10n::translate(u"界面预览不显示实际菜单栏的 Pellmora 栏。"_s);
    if (!m_parts.mirror.boundaries())
        return L10n::translate(u"分区边界还没建立，暂时分不出哪些项目被隐藏，请稍后重试。"_s);
    const auto screen = Sightings::pointerScreen(m_parts.screens, m_parts.cursor);
    if (!screen)
        return L10n::translate(u"读不到当前屏幕，请稍后重试。"_s);

    const BarContents contents = BarContents::of(contentSources(), request.content, *screen);
    if (!contents.decision.isShown) {
        dismissSecondaryBar();
        return std::nullopt;
    }
    showBar(contents, {.screen = *screen,
                       .centerX = request.centerX,
                       .placement = request.placement,
                       .shownByHover = request.shownByHover});
    m_shownContent = request.content;
    startBarRefresh(*screen, std::bind_front(&SecondaryBar::mainBarUpdate, this, request.content, *screen));
    return std::nullopt;
}

void SecondaryBar::showBar(const BarContents& contents, const Showing& showing)
{
    forgetShowing();
    m_hoverExit = {.shownByHover = showing.shownByHover};
    place(contents.panelItems(contentSources()), showing);
    reportLeftOut(contents.decision);
    m_shownGroup = showing.group;
    m_barShownAt = m_parts.clock.now();
    if (showing.group)
        m_followTask = m_tasks.start(followGroupIcon(showing));
    armDismissal();
}

void SecondaryBar::dismissSecondaryBar()
{
    forgetShowing();
    m_dismissal.stop();
    m_panel.dismiss();
}

void SecondaryBar::forgetShowing()
{
    m_tasks.cancelAll();
    m_hoverExit = {};
    m_shownContent.reset();
    m_shownGroup.reset();
}

void SecondaryBar::place(QList<SecondaryBarPanelItem> items, const Showing& showing)
{
    m_panel.layout(std::move(items), m_parts.images.backdrop());
    m_panel.present(topLeft(showing));
}

QPointF SecondaryBar::topLeft(const Showing& showing) const
{
    const Screens& screens = m_parts.screens;
    const QSizeF size = m_panel.frame().size();
    const QPointF origin = SecondaryBarRules::origin(showing.placement, size,
                                                     {.menuBarFrame = screens.flipped(topBand(showing.screen)),
                                                      .pointerX = m_parts.cursor.location().x(),
                                                      .iconCenterX = showing.centerX,
                                                      .hasNotch = showing.screen.notch().has_value()});
    return screens.flipped(QRectF(origin, size)).topLeft();
}

void SecondaryBar::reportLeftOut(const SecondaryBarDecision& decision)
{
    if (const auto count = decision.rightOfVisible.size() + decision.omitted.size(); count > 0)
        m_parts.document.setMessage(
            L10n::format(u"还有 %@ 个项目放不下 Pellmora 栏，可用“搜索菜单栏项目”打开。"_s, count));
    else
        m_parts.document.setMessage(std::nullopt);
}

// Keeping the open bar current.

void SecondaryBar::startBarRefresh(const Screen& screen, std::function<BarUpdate()> update)
{
    m_refreshTask = m_tasks.start(keepCurrent(screen, std::move(update)));
}

Task<> SecondaryBar::keepCurrent(Screen screen, std::function<BarUpdate()> update)
{
    ThisTask::throwIfCancelled();
    m_parts.images.retryMissingImages();
    while (true) {
        m_parts.images.refresh();
        ThisTask::throwIfCancelled();
        apply(update(), screen);
        co_await m_parts.clock.sleep(m_parts.power.pollingInterval(refreshInterval));
    }
}

BarUpdate SecondaryBar::mainBarUpdate(SecondaryBarContent content, const Screen& screen) const
{
    if (!m_parts.mirror.boundaries())
        return BarUpdates::Skip{};
    const BarContents contents = BarContents::of(contentSources(), content, screen);
    if (!contents.decision.isShown)
        return BarUpdates::Dismiss{};
    return BarUpdates::Place{contents.panelItems(contentSources())};
}

void SecondaryBar::apply(const BarUpdate& update, const Screen& screen)
{
    match(
        update,
        [&](const BarUpdates::Place& next) {
            if (!samePanel(next.items, m_panel.items()))
                place(next.items, {.screen = screen, .centerX = next.centerX.value_or(m_panel.frame().center().x())});
        },
        [](BarUpdates::Skip) {}, [this](BarUpdates::Dismiss) { dismissSecondaryBar(); });
}

Task<> SecondaryBar::followGroupIcon(Showing showing)
{
    for (int step = 0; step < followSteps; ++step) {
        co_await m_parts.clock.sleep(followInterval);
        const auto icon = m_parts.palette.anchorFrame(*showing.group);
        if (!icon)
            break;
        showing.centerX = icon->center().x();
        if (const QPointF target = topLeft(showing); std::abs(target.x() - m_panel.frame().x()) > followTolerance)
            m_panel.present(target);
    }
}

// What the user does.

void SecondaryBar::selectInBar(const QUuid& id, MouseButton button)
{
    const double centerX = m_panel.frame().center().x();
    dismissSecondaryBar();

    // The bar offers no spacers, so a palette item here is a group.
    const auto group = m_parts.mirror.displayItem(id).and_then(LayoutBoard::paletteID);
    if (!group)
        m_parts.itemOpener.openItem(id, button);
    else if (const auto refusal = m_parts.groupBar.presentGroupBar(*group, centerX))
        m_parts.document.refuse(*refusal);
}

void SecondaryBar::barPointer(bool inside)
{
    const bool hasLeft = m_hoverExit.pointer(inside) == SecondaryBarHoverExit::Action::schedule;
    m_hoverExitTask = hasLeft ? m_tasks.start(dismissAfter(SecondaryBarRules::hoverExitDelay)) : TaskHandle();
}

Task<> SecondaryBar::dismissAfter(Duration delay)
{
    co_await m_parts.clock.sleep(delay);
    dismissSecondaryBar();
}

void SecondaryBar::armDismissal()
{
    const auto ignores = [this](QPointF point, bool isLeftButton) {
        // A click that toggles the bar by itself would find it closed, and open it again.
        return isOurs(point) || (isLeftButton && m_shownContent && m_parts.reveal.clickTogglesBar(point));
    };
    m_dismissal.start({
        .isEnabled = [this] { return m_parts.document.appliedPreferences().reveal.autoRehide; },
        .alwaysDismissesAt = [this](QPointF point) { return m_parts.reveal.isEmptyMenuBarSpace(point); },
        .ignores = ignores,
        .dismiss = [this] { dismissSecondaryBar(); },
    });
}

/// The menu bar is drawn by this process, but it belongs to the desktop, as do other programs' items on it.
bool SecondaryBar::isOurs(QPointF point) const
{
    const auto screen = m_parts.screens.at(point);
    if (screen && point.y() < screen->menuBarFrame().bottom())
        return barTriggerContains(point);
    return m_panel.frame().contains(point) || StatusItemActions::ownWindowContains(point);
}

bool SecondaryBar::barTriggerContains(QPointF point) const
{
    const Palette& palette = m_parts.palette;
    return covers(m_parts.statusActions.iconFrame(), point)
           || std::ranges::any_of(palette.paletteGroups(), [&](const PaletteGroupEntry& group) {
                  return covers(palette.anchorFrame(group.entry.identity.logicalID), point);
              });
}

} // namespace Pellmora
