#pragma once

#include <PellmoraApp/Settings/SettingsPage.h>

#include <QObject>

#include <memory>
#include <optional>

namespace Pellmora {

class AppModel;
class DockPresence;
class SettingsWindowController;
class ViewEngine;
class ViewWindow;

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
    /// Calls `close` when the user has closed the window. It lets go of the window, and the task bar follows.
    void whenClosed(ViewWindow& window, void (AppWindows::*close)());
    void bringForward(ViewWindow& window);
    [[nodiscard]] bool hasOpenWindow() const;
    void closeSettings();

    AppModel& m_model;
    ViewEngine& m_views;
    DockPresence& m_dock;
    std::unique_ptr<SettingsWindowController> m_settings;
};

} // namespace Pellmora
