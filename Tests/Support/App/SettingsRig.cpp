/*
 * Opens the real settings window over the rig's model and keeps it between calls, so that a second
 * `open` only changes the page and presents the same window. The model's navigation is told of the
 * opening and the closing alongside.
 */
#include <Support/App/SettingsRig.h>

#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>

#include <QWindow>

namespace Pellmora::Testing {

SettingsRig::SettingsRig() = default;
// Defined here because the header only declares the window controller, and destroying it through
// the pointer needs the complete type.
SettingsRig::~SettingsRig() = default;

ViewDriver SettingsRig::open(SettingsPage page)
{
    model().navigation().setPage(page);
    if (!m_settings) {
        m_settings = makeSettingsWindow(SettingsContext{model()}, stage.engine);
        m_settings->window().window().resize(SettingsWindowController::minimumSize);
    }
    model().navigation().setWindowOpen(true);
    m_settings->window().present();
    return ViewDriver(m_settings->window());
}

void SettingsRig::close()
{
    if (m_settings)
        m_settings->window().close();
    m_settings.reset();
    model().navigation().setWindowOpen(false);
}

} // namespace Pellmora::Testing
