#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraFoundation/Clock.h>

#include <QGuiApplication>
#include <QWindow>

namespace Pellmora {

QWindow* SettingsWindowVisibility::shownWindow()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto shown = std::ranges::find_if(windows, [](const QWindow* window) {
        const bool isTitled = window->type() == Qt::Window && !window->flags().testFlag(Qt::FramelessWindowHint);
        return isTitled && window->isExposed() && window->visibility() != QWindow::Minimized;
    });
    return shown != windows.end() ? *shown : nullptr;
}

LiveMenuBar::LiveMenuBar(Parts parts, Hooks hooks)
    : m_parts(parts)
    , m_hooks(std::move(hooks))
    , m_permissionGranted(parts.images.permissionGranted())
{
}

void LiveMenuBar::setEnabled(bool isEnabled)
{
    if (std::exchange(m_isEnabled, isEnabled) == isEnabled)
        return;
    // Only while someone may be looking, so that the pictures' changes cost a closed page nothing.
    disconnect(m_watch);
    if (isEnabled) {
        m_permissionGranted = m_parts.images.permissionGranted();
        m_watch = connect(&m_parts.images, &MenuBarImageModel::changed, this, &LiveMenuBar::watchPermission,
                          Qt::QueuedConnection);
    }
    m_loop = isEnabled ? m_tasks.start(keepFresh()) : TaskHandle();
}

Task<> LiveMenuBar::keepFresh()
{
    DiscoveryModel& discovery = m_parts.discovery;
    MenuBarImageModel& images = m_parts.images;
    images.recheckPermission();

    // The page has just come into sight, even if its window is only about to be mapped.
    for (bool shown = true;; shown = m_hooks.isShown()) {
        if (shown) {
            discovery.refreshIfStale(stalenessLimit);
            // The clock and many tray icons change without a change of title or size. Failed captures are retried too.
            images.discardPictures();
            images.refresh();
        }
        co_await m_parts.clock.sleep(discovery.lastCompletedAt() ? pollInterval : pollIntervalBeforeFirstRead);
    }
}

void LiveMenuBar::watchPermission()
{
    const bool isGranted = m_parts.images.permissionGranted();
    if (!std::exchange(m_permissionGranted, isGranted) && isGranted && m_isEnabled)
        m_parts.images.refresh();
}

} // namespace Pellmora
