#include <PellmoraApp/Shell/AppWindows.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraPlatform/Presence/DockPresence.h>

#include <QPointer>

namespace Pellmora {

AppWindows::AppWindows(AppModel& model, ViewEngine& views, DockPresence& dock)
    : m_model(model)
    , m_views(views)
    , m_dock(dock)
{
    connect(&model, &AppModel::onboardingRequested, this, &AppWindows::showOnboarding);
    connect(&model, &AppModel::permissionsRequested, this, &AppWindows::showPermissions);
    connect(&model, &AppModel::feedbackRequested, this, &AppWindows::showFeedback);
}

AppWindows::~AppWindows() = default;

void AppWindows::showSettings(std::optional<SettingsPage> page)
{
    if (page)
        m_model.navigation().setPage(*page);
    if (!m_settings) {
        m_settings = std::make_unique<SettingsWindowController>(SettingsContext{m_model}, m_views);
        whenClosed(m_settings->window(), &AppWindows::closeSettings);
    }
    m_model.navigation().setWindowOpen(true);
    bringForward(m_settings->window());
}

void AppWindows::closeSettings()
{
    // A closed window would go on following the model, and hold its pages' memory all day.
    m_settings.reset();
    m_model.preview().setPreview(false);
    m_model.navigation().setWindowOpen(false);
}

void AppWindows::showOnboarding() {}

void AppWindows::showPermissions() {}

void AppWindows::showFeedback() {}

bool AppWindows::isSettingsVisible() const
{
    return m_model.navigation().isWindowOpen();
}

void AppWindows::reopen()
{
    showSettings();
}

void AppWindows::whenClosed(ViewWindow& window, void (AppWindows::*close)())
{
    const auto release = [this, close, closed = QPointer(&window)] {
        if (!closed || closed->isShown())
            return;
        std::invoke(close, this);
        if (!hasOpenWindow())
            m_dock.release(DockPresence::Claim::windows);
    };
    connect(&window, &ViewHost::closed, this, release, Qt::QueuedConnection);
}

void AppWindows::bringForward(ViewWindow& window)
{
    m_dock.claim(DockPresence::Claim::windows);
    window.present();
}

bool AppWindows::hasOpenWindow() const
{
    return m_settings != nullptr;
}

} // namespace Pellmora
