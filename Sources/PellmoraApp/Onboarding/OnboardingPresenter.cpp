#include <PellmoraApp/Onboarding/OnboardingPresenter.h>

#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>

namespace Pellmora {

namespace {

using Step = OnboardingModel::Step;

constexpr auto pollInterval = 1s;

/// The states of a `PermissionRequestCard`.
struct PermissionStatus {
    bool isGranted = false;
    bool isPendingRelaunch = false;
    bool wasRequested = false;

    [[nodiscard]] QString name() const
    {
        if (isGranted)
            return u"authorized"_s;
        if (isPendingRelaunch)
            return u"pendingRelaunch"_s;
        return wasRequested ? u"awaitingSystem"_s : u"needsRequest"_s;
    }
};

QString screenCaptureState(const MenuBarImageModel& images)
{
    return PermissionStatus{images.permissionGranted(), images.grantedPendingRelaunch(), images.permissionRequested()}
        .name();
}

} // namespace

OnboardingPresenter::OnboardingPresenter(AppModel& app, Step step)
    : m_app(app)
    , m_model(app, step)
{
    follow(m_model, app.menuBarImages());
    m_polling = m_tasks.start(pollPermissions(step));
}

ViewRecord OnboardingPresenter::describe() const
{
    const PermissionStatus accessibility{.isGranted = m_model.isAccessibilityTrusted(),
                                         .wasRequested = m_accessibilityRequested};
    return {{"step", rawValue(m_model.step())},
            {"stepIndex", std::to_underlying(m_model.step())},
            {"stepCount", static_cast<int>(allCases<Step>().size())},
            {"conflictWarning", conflictWarning()},
            {"layoutMode", rawValue(m_model.layoutMode())},
            {"screenCapture", screenCaptureState(m_app.menuBarImages())},
            {"accessibility", accessibility.name()},
            {"eventAccess", PermissionStatus{.wasRequested = m_eventAccessRequested}.name()},
            {"needsEventAccess", m_model.isEventAccessMissing()},
            {"errorMessage", m_model.errorMessage().value_or(QString())},
            {"primaryTitle", L10n::translate(primaryTitle())},
            {"canContinue", m_model.canContinue()},
            {"continueHint", L10n::translate(continueHint())}};
}

void OnboardingPresenter::primaryAction()
{
    if (m_model.isFinished())
        return;
    if (m_model.step() == Step::welcome && !m_model.isAccessibilityTrusted())
        m_accessibilityRequested = true;
    m_model.primaryAction();
    if (m_model.isFinished())
        Q_EMIT finished();
    else
        m_polling = m_tasks.start(pollPermissions(m_model.step()));
}

void OnboardingPresenter::selectLayoutMode(const QString& mode)
{
    if (const auto chosen = fromRawValue<LayoutMode>(mode))
        m_model.selectLayoutMode(*chosen);
}

void OnboardingPresenter::pursueScreenCapture()
{
    MenuBarImageModel& images = m_app.menuBarImages();
    if (images.permissionRequested())
        images.openScreenCaptureSettings();
    else
        images.requestScreenCapture();
}

void OnboardingPresenter::pursueAccessibility()
{
    if (std::exchange(m_accessibilityRequested, true))
        PermissionProbe(m_app.desktop().permissions).openAccessibilitySettings();
    else
        m_model.requestAccessibility();
    refresh();
}

void OnboardingPresenter::pursueEventAccess()
{
    if (std::exchange(m_eventAccessRequested, true))
        m_model.openEventAccessSettings();
    else
        m_model.requestEventAccess();
    refresh();
}

QString OnboardingPresenter::primaryTitle() const
{
    switch (m_model.step()) {
    case Step::welcome: return u"开始"_s;
    case Step::features:
    case Step::layoutMode: return u"继续"_s;
    case Step::permissions: return u"开始整理菜单栏"_s;
    }
    std::unreachable();
}

QString OnboardingPresenter::continueHint() const
{
    if (m_model.canContinue())
        return {};
    return m_model.isEventAccessMissing() ? u"以上权限都允许后才能继续。"_s : u"屏幕录制与辅助功能都允许后才能继续。"_s;
}

QString OnboardingPresenter::conflictWarning() const
{
    const QStringList names = m_model.conflicts();
    if (names.isEmpty())
        return {};
    return L10n::format(u"%@ 正在运行。Pellmora 不能和其他菜单栏管理器同时使用，请先退出它，再继续设置。"_s,
                        L10n::list(names));
}

Task<> OnboardingPresenter::pollPermissions(Step step)
{
    while (step == Step::welcome || step == Step::permissions) {
        if (step == Step::welcome)
            m_model.recheckConflicts();
        else
            m_model.recheckPermissions();
        co_await m_app.clock().sleep(pollInterval);
    }
}

} // namespace Pellmora

#include "moc_OnboardingPresenter.cpp"
