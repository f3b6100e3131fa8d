#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>
#include <Support/App/AppRig.h>
#include <Support/Views/ViewStage.h>

namespace Pellmora {
class SettingsWindowController;
}

namespace Pellmora::Testing {

/// The real settings window over an `AppRig`. Start or launch `app` first, and `close` before launching it again.
class SettingsRig {
public:
    SettingsRig();
    ~SettingsRig();

    /// Shows the page, in the window that is open already if there is one. A new window has the smallest size.
    ViewDriver open(SettingsPage page);
    void close();

    [[nodiscard]] AppModel& model() const { return app.model(); }

    AppRig app;
    ViewStage stage;

private:
    std::unique_ptr<SettingsWindowController> m_settings;
};

} // namespace Pellmora::Testing
