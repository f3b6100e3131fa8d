/*
 * Turns the state of the setup assistant into the record that its view shows, and passes the
 * view's actions on to the model. Which permissions were already asked for is partly kept here and
 * partly in the image model, and it decides whether a card's button asks or opens the settings. A
 * polling task serves a single step, so the constructor starts one and each primary action that
 * doesn't finish the assistant replaces it.
 */
#include <PellmoraApp/Onboarding/OnboardingPresenter.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraPlatform/Discovery/PermissionProbe.h>

namespace Pellmora {

namespace {

using Step = OnboardingModel::Step;

constexpr auto pollInterval = 1s;

/// The states of a `PermissionRequestCard`, and what its note and its button say in each.
struct PermissionStatus {
    bool isGranted = false;
    bool isPendingRelaunch = false;
    bool wasRequested = false;

    /// `awaitingNote` tells, once the system has been asked, where the user answers it.
    [[nodiscard]] ViewRecord describe(const QString& awaitingNote = {}) const
    {
        // The two differ only by `wasRequested`: a card that was never asked about can be pursued
        // but has no awaiting note yet.
        const bool awaits = !isGranted && !isPendingRelaunch && wasRequested;
        const bool canPursue = !isGranted && !isPendingRelaunch;
        // A grant outranks a pending relaunch, here as in `actionTitle`: with both set, the note
        // stays empty and the title says that access is granted.
        const QString note = isPendingRelaunch && !isGranted ? u"系统已允许，需要重新打开本应用才会生效。"_s
                             : awaits                        ? awaitingNote
                                                             : QString();
        return {{"note", note.isEmpty() ? QString() : L10n::translate(note)},
                {"actionTitle", L10n::translate(actionTitle())},
                {"actionSymbol", isGranted ? u"checkmark.circle.fill"_s : QString()},
                {"canPursue", canPursue}};
    }

private:
    [[nodiscard]] QString actionTitle() const
    {
        if (isGranted)
            return u"已授权"_s;
        if (isPendingRelaunch)
            return u"需重新打开应用"_s;
        return wasRequested ? u"打开系统设置"_s : u"允许访问"_s;
    }
};

ViewRecord describeScreenCapture(const MenuBarImageModel& images)
{
    return PermissionStatus{images.permissionGranted(), images.grantedPendingRelaunch(), images.permissionRequested()}
        .describe();
}

} // namespace

OnboardingPresenter::OnboardingPresenter(OnboardingModel::Environment environment, Parts parts, Step step)
    : m_parts(parts)
    , m_model(std::move(environment), step)
{
    follow(m_model, parts.menuBarImages);
    // The assistant can open on any step, so the task gets the step that was passed in and not the
    // first one.
    m_polling = m_tasks.start(pollPermissions(step));
}

ViewRecord OnboardingPresenter::describe() const
{
    // Accessibility has no state that waits for a relaunch, so that field keeps its default of
    // false.
    const PermissionStatus accessibility{.isGranted = m_model.isAccessibilityTrusted(),
                                         .wasRequested = m_accessibilityRequested};
    // The step goes out both as a name and as an index from zero: `layoutMode` has index 2 of a
    // count of 4.
    return {{"step", rawValue(m_model.step())},
            {"stepIndex", std::to_underlying(m_model.step())},
            {"stepCount", static_cast<int>(allCases<Step>().size())},
            {"conflictWarning", conflictWarning()},
            {"layoutMode", rawValue(m_model.layoutMode())},
            {"screenCapture", describeScreenCapture(m_parts.menuBarImages)},
            {"accessibility",
             accessibility.describe(u"在系统设置“隐私与安全性 → 辅助功能”中打开 Pellmora，本页会自动检测。"_s)},
            {"eventAccess", PermissionStatus{.wasRequested = m_eventAccessRequested}.describe(
                                u"在系统设置中打开 Pellmora，本页会自动检测。"_s)},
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
    // This is the condition under which the model itself asks for accessibility. It has to be read
    // before the model moves on to the next step, and it makes the accessibility card open the
    // settings at its first press instead of asking again.
    if (m_model.step() == Step::welcome && !m_model.isAccessibilityTrusted())
        m_accessibilityRequested = true;
    m_model.primaryAction();
    // If the save failed, the step is still `permissions`, and polling starts afresh for it.
    if (m_model.isFinished())
        Q_EMIT finished();
    else
        m_polling = m_tasks.start(pollPermissions(m_model.step()));
}

void OnboardingPresenter::selectLayoutMode(const QString& mode)
{
    // A string that names no layout mode is ignored, and the selection stays as it was.
    if (const auto chosen = fromRawValue<LayoutMode>(mode))
        m_model.selectLayoutMode(*chosen);
}

void OnboardingPresenter::pursueScreenCapture()
{
    MenuBarImageModel& images = m_parts.menuBarImages;
    // The image model keeps this flag itself, unlike the two permissions below, whose flags belong
    // to the presenter.
    if (images.permissionRequested())
        images.openScreenCaptureSettings();
    else
        images.requestScreenCapture();
}

void OnboardingPresenter::pursueAccessibility()
{
    // The exchange sets the flag and returns its former value: the first press gets false and
    // asks, the second gets true and opens the settings.
    if (std::exchange(m_accessibilityRequested, true))
        PermissionProbe(m_parts.permissions).openAccessibilitySettings();
    else
        m_model.requestAccessibility();
    // The flag is the presenter's own, so the model's `changed` doesn't cover it.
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
    // Event access counts as missing only once accessibility is granted. Until then the hint names
    // just the other two permissions.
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

// `step` is a copy that never changes in here. For `features` and `layoutMode` the loop ends
// before its first round; for the other two it has no end of its own and runs until its task is
// replaced or goes away with the presenter. The facts are read before the sleep, so a new step
// doesn't wait a second for them.
Task<> OnboardingPresenter::pollPermissions(Step step)
{
    while (step == Step::welcome || step == Step::permissions) {
        if (step == Step::welcome)
            m_model.recheckConflicts();
        else
            m_model.recheckPermissions();
        co_await m_parts.clock.sleep(pollInterval);
    }
}

} // namespace Pellmora

#include "moc_OnboardingPresenter.cpp"
