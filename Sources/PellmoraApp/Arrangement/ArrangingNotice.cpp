/*
 * Shows a panel near the top right corner of the primary screen and takes it away once the
 * arrangement has finished, the pointer is elsewhere and the minimum stay is over. Both the end of
 * the arrangement and a change of hovering lead to scheduleHide, which decides whether a hide is
 * waiting. m_shownAt is emptied when the fade-out begins, while the panel lives on until dismiss.
 */
#include <PellmoraApp/Arrangement/ArrangingNotice.h>

#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraViews/ViewEngine.h>
#include <PellmoraViews/ViewPanel.h>

#include <QWindow>

#include <cmath>

namespace Pellmora {
namespace {

constexpr double rightInset = 20;
constexpr double topInset = 44;
constexpr auto frameInterval = 16ms;

} // namespace

ArrangingNotice::ArrangingNotice(Clock& clock, const Screens& screens, ViewEngine& views)
    : m_clock(clock)
    , m_screens(screens)
    , m_views(views)
{
}

ArrangingNotice::~ArrangingNotice() = default;

void ArrangingNotice::show(std::function<void()> onDisable)
{
    const auto screen = m_screens.primary();
    if (!screen)
        return;
    m_hiding.cancel();
    m_finished = false;
    m_onDisable = std::move(onDisable);

    if (!m_panel) {
        const View view{u"ArrangingNoticeView"_s, {{u"notice"_s, QVariant::fromValue(this)}}};
        m_panel = std::make_unique<ViewPanel>(m_views, view, PanelOptions{.level = WindowLevel::popUpMenu});
    }
    // Each call restarts the minimum stay, but only a notice that wasn't shown fades in. One
    // caught while fading out counts as not shown and starts again from opacity 0.
    if (!std::exchange(m_shownAt, m_clock.now())) {
        m_panel->window().setOpacity(0);
        m_fadingIn = m_tasks.start(fade(1));
    }
    // A right edge at 1440 and a panel 300 wide give x = 1440 - 20 - 300 = 1120.
    m_panel->present((screen->frame.topRight() + QPointF(-rightInset - m_panel->size().width(), topInset)).toPoint());
}

void ArrangingNotice::finish()
{
    m_finished = true;
    scheduleHide();
}

void ArrangingNotice::dismiss()
{
    m_fadingIn.cancel();
    m_hiding.cancel();
    m_shownAt.reset();
    m_panel.reset();
    // Comes after m_shownAt is emptied, so the scheduleHide inside it starts nothing.
    setHovering(false);
}

ViewRecord ArrangingNotice::describe() const
{
    return {{u"hovering"_s, m_hovering}};
}

void ArrangingNotice::setHovering(bool hovering)
{
    m_hovering = hovering;
    refresh();
    scheduleHide();
}

/// The view that asks for this must not be destroyed inside its own call.
void ArrangingNotice::disable()
{
    m_tasks.start(turnOff());
}

void ArrangingNotice::scheduleHide()
{
    // The stay counts from the showing: an arrangement that ends after 1 second leaves the notice
    // up for 3 more, and one that ends after 10 finds the deadline past. Once the fade-out has
    // begun, hovering no longer changes anything here.
    if (m_shownAt)
        m_hiding = m_finished && !m_hovering ? m_tasks.start(hideAt(*m_shownAt + minimumStay)) : TaskHandle();
}

Task<> ArrangingNotice::hideAt(Instant deadline)
{
    co_await m_clock.sleepUntil(deadline);
    m_shownAt.reset();
    co_await fade(0);
    dismiss();
}

Task<> ArrangingNotice::fade(double target)
{
    ThisTask::throwIfCancelled();
    // Without a compositor a window has no opacity, so a fade would only be a delay.
    const bool isAnimated = m_views.theme().hasCompositor() && !m_views.theme().reducesMotion();
    const double from = m_panel->window().opacity();
    const Instant start = m_clock.now();
    for (Duration elapsed{}; isAnimated && elapsed < fadeDuration; elapsed = m_clock.now() - start) {
        m_panel->window().setOpacity(std::lerp(from, target, toSeconds(elapsed) / toSeconds(fadeDuration)));
        co_await m_clock.sleep(frameInterval);
    }
    // The loop stops before the ratio is sure to reach 1, so the target is set here. Without
    // animation this is the only step.
    m_panel->window().setOpacity(target);
}

Task<> ArrangingNotice::turnOff()
{
    dismiss();
    // Taken out before the call, so one show leads to one call at most.
    if (const auto onDisable = std::exchange(m_onDisable, nullptr))
        onDisable();
    co_return;
}

} // namespace Pellmora

#include "moc_ArrangingNotice.cpp"
