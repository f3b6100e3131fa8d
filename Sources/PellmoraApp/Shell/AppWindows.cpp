#include <PellmoraApp/Shell/AppWindows.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>

namespace Pellmora {

AppWindows::AppWindows(AppModel& model, ViewEngine& views, DockPresence& dock)
    : m_model(model)
    , m_views(views)
    , m_dock(dock)
{
    static_cast<void>(m_views), static_cast<void>(m_dock);
    connect(&model, &AppModel::onboardingRequested, this, &AppWindows::showOnboarding);
    connect(&model, &AppModel::permissionsRequested, this, &AppWindows::showPermissions);
    connect(&model, &AppModel::feedbackRequested, this, &AppWindows::showFeedback);
}

AppWindows::~AppWindows() = default;

void AppWindows::showSettings(std::optional<SettingsPage> page)
{
    if (page)
        m_model.navigation().setPage(*page);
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

} // namespace Pellmora
