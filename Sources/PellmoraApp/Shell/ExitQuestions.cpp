/*
 * Answers what the guarded quit needs to know: whether the work has settled, which conditions are
 * still open, and what the user wants done about each. `settle` cancels and waits, `isUnsettled`
 * reads the state that is left, `ask` turns an alert's button into a choice, and `recover` starts
 * the matching repair. The order of the buttons in `alertAbout` is a contract with `ask`, which
 * goes by position alone.
 */
#include <PellmoraApp/Shell/ExitQuestions.h>

#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Shell/AppWindows.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/Windows/Alert.h>

namespace Pellmora {
namespace {

using L10n::translate;

/// The first button keeps the program running, the last one quits, and one between them recovers.
Alert alertAbout(ExitCondition condition, const MovementModel& movement)
{
    const QString keepRunning = translate(u"保留运行"_s);
    const QString quitAnyway = translate(u"仍然退出"_s);
    switch (condition) {
    case ExitCondition::sections:
        // Two buttons only: `recover` has no repair for the sections, so none is offered.
        return {
            translate(u"三分区显示全部尚未确认"_s),
            translate(
                u"建议保留运行并再次尝试显示全部。仍然退出会移除本应用的分区边界，但不能据此宣称所有项目已恢复可见。"_s),
            {keepRunning, quitAnyway}};
    case ExitCondition::inputRelease:
        return {translate(u"上次移动的输入释放尚未确认"_s),
                translate(u"移动菜单栏项目时发出的鼠标按下可能仍未松开。建议松开鼠标与按键后重新释放，再退出。"_s),
                {keepRunning, translate(u"重新释放输入"_s), quitAnyway}};
    case ExitCondition::fixture:
        return {
            translate(u"夹具原位置恢复尚未确认"_s),
            L10n::join({translate(u"建议先恢复原位置并确认结果，再退出。仍然退出会丢失本次运行的恢复目标。"_s),
                        movement.reportError() ? translate(u"诊断报告未能保存，请先复制“关于”页开发者区的操作详情。"_s)
                                               : translate(u"操作报告会保留。"_s)}),
            {keepRunning, translate(u"恢复原位置"_s), quitAnyway}};
    }
    std::unreachable();
}

} // namespace

ExitQuestions::ExitQuestions(Parts parts)
    : m_parts(parts)
{
}

Task<bool> ExitQuestions::settle()
{
    // Both models are cancelled and waited for in turn before the sections are shown, so neither
    // is still moving items at that point. Only the last step decides the result.
    co_await m_parts.layout.cancelAndWait();
    co_await m_parts.movement.cancelAndWait();
    co_return co_await m_parts.sections.showAllForExit();
}

bool ExitQuestions::isBusy() const
{
    return m_parts.admission.operationRunning();
}

bool ExitQuestions::isUnsettled(ExitCondition condition) const
{
    switch (condition) {
    case ExitCondition::sections: return m_parts.sections.hasPendingRecovery();
    case ExitCondition::inputRelease: return m_parts.layout.inputReleasePending();
    case ExitCondition::fixture: return m_parts.movement.hasPendingRecovery();
    }
    std::unreachable();
}

Task<RecoveryExitChoice> ExitQuestions::ask(ExitCondition condition)
{
    if (condition != ExitCondition::sections)
        m_parts.preview.setPreview(false);
    // Brings up the page that belongs to the condition, so that it is open behind the question:
    // About for the fixture, the layout page for the others.
    m_parts.windows.showSettings(condition == ExitCondition::fixture ? SettingsPage::about : SettingsPage::layout);

    const Alert alert = alertAbout(condition, m_parts.movement);
    // An alert that ends without a button counts as the first one, so dismissing it keeps the
    // program running.
    const qsizetype button = (co_await present(alert)).button.value_or(0);
    if (button == 0)
        co_return RecoveryExitChoice::keepRunning;
    // With three buttons, index 1 recovers and index 2 quits. With two, index 1 is already the
    // last and quits.
    co_return button == alert.buttons.size() - 1 ? RecoveryExitChoice::quitAnyway : RecoveryExitChoice::recover;
}

void ExitQuestions::recover(ExitCondition condition)
{
    m_parts.preview.setPreview(false);
    // Only starts the repair and does not wait for its outcome; `isUnsettled` tells later whether
    // it worked. For the sections nothing is started.
    if (condition == ExitCondition::inputRelease)
        m_parts.layout.retryInputRelease();
    else if (condition == ExitCondition::fixture)
        m_parts.movement.start(/*restoring=*/true);
}

} // namespace Pellmora
