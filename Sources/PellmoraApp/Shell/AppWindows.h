#pragma once

#include <PellmoraApp/Onboarding/OnboardingModel.h>
#include <PellmoraApp/Settings/SettingsPage.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>

#include <QObject>

#include <memory>
#include <optional>

namespace Pellmora {

class AppModel;
class DockPresence;
class FeedbackModel;
class FeedbackWindowController;
class OnboardingWindowController;
class SettingsWindowController;
class ViewEngine;
class ViewWindow;

/// The program's ordinary windows, each built when it is first asked for. The settings window then stays; the others
/// go when they close. Pellmora is in the task bar while one of them is open.
class AppWindows final : public QObject {
public:
    AppWindows(AppModel& model, ViewEngine& views, DockPresence& dock, const Bundle& bundle = Bundle::main());
    ~AppWindows() override;

    /// Without a page, the window shows the one it was left on.
    void showSettings(std::optional<SettingsPage> page = std::nullopt);
    /// An assistant that is open already stays on its step.
    void showOnboarding();
    /// The assistant's last step, for someone who has been through the others.
    void showPermissions();
    void showFeedback();
    [[nodiscard]] bool isSettingsVisible() const;

    /// Answers a second launch: the onboarding if it is under way, else the settings.
    void reopen();

    /// Puts the update controls on the About page.
    void offerUpdates(UpdateController& updates) { m_settingsContext.updates = &updates; }

    /// The one form that every feedback window shows.
    [[nodiscard]] FeedbackModel& feedback();

private:
    /// Calls `close` when the user has closed the window, and then lets the task bar follow.
    void whenClosed(ViewWindow& window, void (AppWindows::*close)());
    void bringForward(ViewWindow& window);
    [[nodiscard]] bool hasOpenWindow() const;
    void closeSettings();
    void showOnboardingAt(OnboardingModel::Step step);
    void finishOnboarding();
    void closeOnboarding();
    void closeFeedback();

    AppModel& m_model;
    ViewEngine& m_views;
    DockPresence& m_dock;
    SettingsContext m_settingsContext;
    std::unique_ptr<FeedbackModel> m_feedback;
    std::unique_ptr<SettingsWindowController> m_settings;
    std::unique_ptr<OnboardingWindowController> m_onboarding;
    std::unique_ptr<FeedbackWindowController> m_feedbackWindow;
};

} // namespace Pellmora
