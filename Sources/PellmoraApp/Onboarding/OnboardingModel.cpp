#include <PellmoraApp/Onboarding/OnboardingModel.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Onboarding/FirstRun.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>

namespace Pellmora {

namespace {

OnboardingModel::Refusal attemptSave(const AppModel& app, const std::function<bool()>& save)
{
    if (auto reason = app.preferenceEditingBlockedReason())
        return reason;
    if (save())
        return std::nullopt;
    return app.errorMessage().value_or(L10n::translate(u"未能保存设置，请稍后重试。"_s));
}

OnboardingModel::Refusal saveLayoutMode(AppModel& app, LayoutMode mode)
{
    Configuration configuration = app.configuration();
    configuration.preferences.layoutMode = mode;
    return attemptSave(app, [&] { return app.commit(configuration); });
}

void askForAccessibility(const AppModel& app)
{
    app.discovery().invalidate(L10n::translate(u"已请求当前构建的辅助功能授权；系统提示是异步的，处理后"_s));
    PermissionProbe(app.desktop().permissions).requestAccessibility();
}

void showEventAccessSettings(const AppModel& app)
{
    const PermissionProbe probe(app.desktop().permissions);
    if (app.discovery().eventListeningTrusted() == false)
        probe.openInputMonitoringSettings();
    else
        probe.openAccessibilitySettings();
}

OnboardingModel::Environment environmentOf(AppModel& app)
{
    DiscoveryModel& discovery = app.discovery();
    MenuBarImageModel& images = app.menuBarImages();
    return {.isAccessibilityTrusted = [&] { return discovery.trusted(); },
            .refreshAccessibility = [&] { discovery.refreshCapabilities(); },
            .requestAccessibility = [&] { askForAccessibility(app); },
            .isScreenCaptureGranted = [&] { return images.permissionGranted() || images.grantedPendingRelaunch(); },
            .recheckScreenCapture = [&] { images.recheckPermission(); },
            .isEventAccessMissing = [&] { return discovery.eventAccessMissing(); },
            .requestEventAccess = [&] { discovery.requestEventAccess(); },
            .openEventAccessSettings = [&] { showEventAccessSettings(app); },
            .layoutMode = [&] { return app.configuration().preferences.layoutMode; },
            .setLayoutMode = [&](LayoutMode mode) { return saveLayoutMode(app, mode); },
            .complete = [&] { return attemptSave(app, [&] { return app.firstRun().completeOnboarding(); }); },
            .conflicts = [&] { return discovery.conflicts(); }};
}

} // namespace

OnboardingModel::OnboardingModel(Environment environment, Step step)
    : m_environment(std::move(environment))
    , m_step(step)
{
}

OnboardingModel::OnboardingModel(AppModel& app, Step step)
    : OnboardingModel(environmentOf(app), step)
{
}

bool OnboardingModel::canContinue() const
{
    return m_step != Step::permissions
           || (isAccessibilityTrusted() && m_environment.isScreenCaptureGranted() && !isEventAccessMissing());
}

void OnboardingModel::primaryAction()
{
    if (m_step == Step::permissions) {
        finish();
        return;
    }
    // The system asks its question while the user reads on.
    if (m_step == Step::welcome && !isAccessibilityTrusted())
        requestAccessibility();
    m_errorMessage.reset();
    m_step = static_cast<Step>(std::to_underlying(m_step) + 1);
    Q_EMIT changed();
}

void OnboardingModel::selectLayoutMode(LayoutMode mode)
{
    if (mode == m_layoutMode)
        return;
    m_errorMessage = m_environment.setLayoutMode(mode);
    if (!m_errorMessage)
        m_layoutMode = mode;
    Q_EMIT changed();
}

bool OnboardingModel::isEventAccessMissing() const
{
    return isAccessibilityTrusted() && m_environment.isEventAccessMissing();
}

void OnboardingModel::recheckPermissions()
{
    m_environment.refreshAccessibility();
    m_environment.recheckScreenCapture();
    if (const PermissionFacts facts = readPermissions(); std::exchange(m_seenPermissions, facts) != facts)
        Q_EMIT changed();
}

void OnboardingModel::recheckConflicts()
{
    if (const QStringList names = conflicts(); std::exchange(m_seenWelcome, names) != names)
        Q_EMIT changed();
}

OnboardingModel::PermissionFacts OnboardingModel::readPermissions() const
{
    return {isAccessibilityTrusted(), m_environment.isScreenCaptureGranted(), isEventAccessMissing()};
}

void OnboardingModel::finish()
{
    if (m_isFinished || !canContinue())
        return;
    m_errorMessage = m_environment.complete();
    m_isFinished = !m_errorMessage;
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_OnboardingModel.cpp"
