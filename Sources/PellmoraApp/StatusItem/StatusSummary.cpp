/*
 * Condenses the state of several models into one value and derives from it the icon, the text of
 * the status line and what a click on that line does. The three judgements are pure functions of
 * the fields, and in each the first matching condition wins. line and action must keep matching
 * orders, or a click would do something other than the text promises.
 */
#include <PellmoraApp/StatusItem/StatusSummary.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Health/SystemLoadMonitor.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraCore/Localization/L10n.h>

namespace Pellmora {
namespace {

QString readyLine(qsizetype itemCount)
{
    // None, one and more have separate texts, so 3 items give "已就绪 · 3 个项目".
    if (itemCount == 0)
        return L10n::translate(u"已就绪"_s);
    return itemCount == 1 ? L10n::translate(u"已就绪 · 1 个项目"_s) : L10n::format(u"已就绪 · %@ 个项目"_s, itemCount);
}

} // namespace

StatusSummary StatusSummary::of(const Sources& sources)
{
    const DiscoveryModel& discovery = sources.discovery;
    const AppDocument& document = sources.document;
    // A document that failed to load does not call for onboarding, even if its draft says that was
    // not completed. systemBusy comes from the load monitor's own pause and is separate from the
    // user's.
    return {
        .trusted = discovery.trusted(),
        .paused = sources.admission.actualPaused(),
        .busy = sources.admission.operationRunning(),
        .conflicts = discovery.conflicts(),
        .needsOnboarding = !document.draft().preferences.onboardingCompleted && !document.loadError(),
        .itemCount = std::ranges::count_if(discovery.displayItems(), std::not_fn(LayoutBoard::isPalette)),
        .isPreview = document.isPreview(),
        .systemBusy = sources.systemLoad.paused(),
        .inputReleasePending = sources.layout.inputReleasePending(),
        .eventAccessMissing = discovery.eventAccessMissing(),
    };
}

StatusSummary::IconState StatusSummary::iconState() const
{
    if (needsOnboarding || !trusted || eventAccessMissing || !conflicts.isEmpty())
        return IconState::attention;
    // Running work hides both a pending input release and a pause: busy and paused together give
    // the normal icon.
    if (busy)
        return IconState::normal;
    if (inputReleasePending)
        return IconState::attention;
    return paused ? IconState::paused : IconState::normal;
}

QString StatusSummary::line() const
{
    if (needsOnboarding)
        return L10n::translate(u"完成设置"_s);
    // Stands ahead of missing permission, unlike in iconState, but waits until nothing is running.
    if (inputReleasePending && !busy)
        return L10n::translate(u"移动已停用 · 松开鼠标与按键后点此重新释放输入"_s);
    if (!trusted)
        return L10n::translate(u"需要辅助功能授权 · 处理…"_s);
    if (eventAccessMissing)
        return L10n::translate(u"需要事件发送与监听授权 · 处理…"_s);
    if (!conflicts.isEmpty())
        return L10n::format(u"检测到其他菜单栏管理器：%@"_s, L10n::list(conflicts));
    if (busy)
        return L10n::translate(u"正在整理…"_s);
    if (paused)
        return L10n::translate(u"已暂停"_s);
    if (systemBusy)
        return L10n::translate(u"系统繁忙 · 自动整理暂停中"_s);
    if (isPreview)
        return L10n::translate(u"界面预览中 · 不影响实际菜单栏"_s);
    return readyLine(itemCount);
}

StatusSummary::Action StatusSummary::action() const
{
    if (needsOnboarding)
        return Action::onboarding;
    if (inputReleasePending && !busy)
        return Action::retryInputRelease;
    if (!trusted || eventAccessMissing)
        return Action::permissions;
    // A preview makes the line clickable only when it is neither busy nor paused, as those texts
    // come before the preview's in line.
    if (!conflicts.isEmpty() || (isPreview && !busy && !paused))
        return Action::layoutPage;
    return Action::none;
}

} // namespace Pellmora
