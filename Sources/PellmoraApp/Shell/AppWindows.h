#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>

#include <QObject>

#include <memory>
#include <optional>

namespace Pellmora {

class AppModel;
class DockPresence;
class ViewEngine;

/// The program's ordinary windows, each built when it is first asked for. Pellmora is in the task bar while one of
/// them is open.
class AppWindows final : public QObject {
public:
    AppWindows(AppModel& model, ViewEngine& views, DockPresence& dock);
    ~AppWindows() override;

    /// Without a page, the window shows the one it was left on.
    void showSettings(std::optional<SettingsPage> page = std::nullopt);
    void showOnboarding();
    void showPermissions();
    void showFeedback();
    [[nodiscard]] bool isSettingsVisible() const;

    /// Answers a second launch: the onboarding if it is under way, else the settings.
    void reopen();

private:
    AppModel& m_model;
    ViewEngine& m_views;
    DockPresence& m_dock;
};

} // namespace Pellmora
