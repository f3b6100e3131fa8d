#include <PellmoraApp/Layout/Mirror/LiveMenuBar.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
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

LiveMenuBar::LiveMenuBar(AppModel& model)
    : m_model(model)
    , m_permissionGranted(model.menuBarImages().permissionGranted())
{
    connect(&model.menuBarImages(), &MenuBarImageModel::changed, this, &LiveMenuBar::watchPermission,
            Qt::QueuedConnection);
}

void LiveMenuBar::setEnabled(bool isEnabled)
{
    if (std::exchange(m_isEnabled, isEnabled) != isEnabled)
        m_loop = isEnabled ? m_tasks.start(keepFresh()) : TaskHandle();
}

Task<> LiveMenuBar::keepFresh()
{
    DiscoveryModel& discovery = m_model.discovery();
    MenuBarImageModel& images = m_model.menuBarImages();
    images.recheckPermission();

    // The page has just come into sight, even if its window is only about to be mapped.
    for (bool shown = true;; shown = isShown()) {
        if (shown) {
            discovery.refreshIfStale(stalenessLimit);
            // The clock and many tray icons change without a change of title or size. Failed captures are retried too.
            images.discardPictures();
            images.refresh();
        }
        co_await m_model.clock().sleep(discovery.lastCompletedAt() ? pollInterval : pollIntervalBeforeFirstRead);
    }
}

void LiveMenuBar::watchPermission()
{
    const bool isGranted = m_model.menuBarImages().permissionGranted();
    if (!std::exchange(m_permissionGranted, isGranted) && isGranted && m_isEnabled)
        m_model.menuBarImages().refresh();
}

} // namespace Pellmora
