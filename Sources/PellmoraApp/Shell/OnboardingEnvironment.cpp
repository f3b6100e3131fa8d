/*
 * Connects the setup assistant to the running program through a set of closures. Facts are read
 * from the model at each call, so the assistant sees changes made while it is open. Both actions
 * that save go through one helper, which turns a failure into a sentence to show.
 */
#include <PellmoraApp/Shell/OnboardingEnvironment.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Onboarding/FirstRun.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>

namespace Pellmora {

namespace {

// An empty result means saved. A block on editing is checked first, and then save() is not called
// at all.
OnboardingModel::Refusal attemptSave(const AppModel& app, const std::function<bool()>& save)
{
    if (auto reason = app.preferenceEditingBlockedReason())
        return reason;
    if (save())
        return std::nullopt;
    // The general sentence appears only when the model has no message of its own.
    return app.errorMessage().value_or(L10n::translate(u"未能保存设置，请稍后重试。"_s));
}

OnboardingModel::Refusal saveLayoutMode(AppModel& app, LayoutMode mode)
{
    // The mode is set on a copy, which reaches the program only through commit().
    Configuration configuration = app.configuration();
    configuration.preferences.layoutMode = mode;
    return attemptSave(app, [&] { return app.commit(configuration); });
}

void askForAccessibility(const AppModel& app)
{
    // The system's prompt is answered later, so no result is known here; what was known before is
    // voided first.
    app.discovery().invalidate(L10n::translate(u"已请求当前构建的辅助功能授权；系统提示是异步的，处理后"_s));
    PermissionProbe(app.desktop().permissions).requestAccessibility();
}

void showEventAccessSettings(const AppModel& app)
{
    const PermissionProbe probe(app.desktop().permissions);
    // Only a reading of false leads to the input monitoring settings; otherwise the accessibility
    // settings open.
    if (app.discovery().eventListeningTrusted() == false)
        probe.openInputMonitoringSettings();
    else
        probe.openAccessibilitySettings();
}

} // namespace

OnboardingModel::Environment onboardingEnvironment(AppModel& app)
{
    // The closures outlive this function. They capture by reference, and these names are
    // references themselves, so the closures reach the model's own objects; the app must outlive
    // the environment.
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

OnboardingPresenter::Parts onboardingParts(AppModel& app)
{
    return {.menuBarImages = app.menuBarImages(), .permissions = app.desktop().permissions, .clock = app.clock()};
}

} // namespace Pellmora
