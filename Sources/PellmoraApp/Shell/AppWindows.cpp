/*
 * Builds windows on demand, brings them to the front and clears up after they close. Every show
 * method ends in `bringForward`, which claims a place in the dock, and every window is registered
 * once with `whenClosed`, which gives the claim back when no window is left. A closing window thus
 * passes through a queued handler to its own close method. Only the settings controller survives
 * that; the feedback model survives its window too, as it is held apart from it.
 */
#include <PellmoraApp/Shell/AppWindows.h>

#include <PellmoraApp/Feedback/FeedbackWindowController.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Onboarding/OnboardingWindowController.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/FeedbackSetup.h>
#include <PellmoraApp/Shell/OnboardingEnvironment.h>
#include <PellmoraPlatform/Presence/DockPresence.h>

#include <QPointer>

namespace Pellmora {

AppWindows::AppWindows(AppModel& model, ViewEngine& views, DockPresence& dock, const Bundle& bundle)
    : m_model(model)
    , m_views(views)
    , m_dock(dock)
    , m_settingsContext{model, bundle}
{
    connect(&model.windowRequests(), &WindowRequests::onboardingRequested, this, &AppWindows::showOnboarding);
    connect(&model.windowRequests(), &WindowRequests::permissionsRequested, this, &AppWindows::showPermissions);
    connect(&model.windowRequests(), &WindowRequests::shelfSettingsRequested, this,
            [this] { showSettings(SettingsPage::varnook); });
    connect(&model.windowRequests(), &WindowRequests::feedbackRequested, this, &AppWindows::showFeedback);
}

AppWindows::~AppWindows() = default;

void AppWindows::showSettings(std::optional<SettingsPage> page)
{
    // Set before the window is built or shown, so that it opens on the right page.
    if (page)
        m_model.navigation().setPage(*page);
    if (!m_settings) {
        m_settings = makeSettingsWindow(m_settingsContext, m_views);
        whenClosed(m_settings->window(), &AppWindows::closeSettings);
    }
    m_model.navigation().setWindowOpen(true);
    bringForward(m_settings->window());
}

void AppWindows::closeSettings()
{
    // The window stays built, with its pages where the user left them, for the next time.
    m_model.preview().setPreview(false);
    m_model.navigation().setWindowOpen(false);
}

void AppWindows::showOnboarding()
{
    showOnboardingAt(OnboardingModel::Step::welcome);
}

void AppWindows::showPermissions()
{
    using enum OnboardingModel::Step;
    // Someone who has not completed the onboarding starts at the welcome step, even when only the
    // permissions were asked for.
    showOnboardingAt(m_model.draft().preferences.onboardingCompleted ? permissions : welcome);
}

void AppWindows::showOnboardingAt(OnboardingModel::Step step)
{
    m_model.preview().setPreview(false);
    // `step` counts only for a new assistant; one that is already open is just brought forward.
    if (!m_onboarding) {
        m_onboarding = std::make_unique<OnboardingWindowController>(onboardingEnvironment(m_model),
                                                                    onboardingParts(m_model), step, m_views);
        connect(&m_onboarding->presenter(), &OnboardingPresenter::finished, this, &AppWindows::finishOnboarding);
        whenClosed(m_onboarding->window(), &AppWindows::closeOnboarding);
    }
    bringForward(m_onboarding->window());
}

void AppWindows::finishOnboarding()
{
    // The settings come first so that a window is open throughout. When the assistant's queued
    // handler runs, `hasOpenWindow` is true and the dock claim stays.
    showSettings(SettingsPage::layout);
    m_onboarding->window().close();
}

void AppWindows::closeOnboarding()
{
    m_onboarding.reset();
}

void AppWindows::showFeedback()
{
    if (!m_feedbackWindow) {
        m_feedbackWindow = std::make_unique<FeedbackWindowController>(feedback(), m_model, m_views);
        whenClosed(m_feedbackWindow->window(), &AppWindows::closeFeedback);
    }
    bringForward(m_feedbackWindow->window());
}

void AppWindows::closeFeedback()
{
    m_feedbackWindow.reset();
}

FeedbackModel& AppWindows::feedback()
{
    // Built on first use, which may be `flushOutbox` at launch, and then kept for later feedback
    // windows.
    if (!m_feedback) {
        m_feedback = std::make_unique<FeedbackModel>(feedbackSetup(m_model, m_settingsContext.bundle), m_model.clock(),
                                                     m_model.defaults());
    }
    return *m_feedback;
}

bool AppWindows::isSettingsVisible() const
{
    return m_model.navigation().isWindowOpen();
}

void AppWindows::reopen()
{
    if (m_onboarding)
        showOnboarding();
    else
        showSettings();
}

void AppWindows::whenClosed(ViewWindow& window, void (AppWindows::*close)())
{
    const auto release = [this, close, closed = QPointer(&window)] {
        // By the time this runs, the window may have been destroyed, which empties the pointer, or
        // shown again. In both cases nothing is closed and the claim is kept.
        if (!closed || closed->isShown())
            return;
        std::invoke(close, this);
        if (!hasOpenWindow())
            m_dock.release(DockPresence::Claim::windows);
    };
    // Queued because `close` may destroy the controller behind the window, which must not happen
    // while the window is still emitting its signal.
    connect(&window, &ViewHost::closed, this, release, Qt::QueuedConnection);
}

void AppWindows::bringForward(ViewWindow& window)
{
    m_dock.claim(DockPresence::Claim::windows);
    window.present();
}

bool AppWindows::hasOpenWindow() const
{
    // The settings controller outlives its closed window, so its window has to be asked; the other
    // two exist only until their close methods reset them.
    return (m_settings && m_settings->window().isShown()) || m_onboarding || m_feedbackWindow;
}

} // namespace Pellmora
