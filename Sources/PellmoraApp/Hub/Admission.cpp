/*
 * Answers whether the menu bar may be touched now, and keeps the pause switches. Each question
 * asks the model's parts afresh and stops at the first obstacle, so the order of the checks
 * decides which sentence the user reads. A single move joins a lasting and a passing list,
 * arranging has a list of its own, and gestures build on the rules for revealing. Setting the
 * actual pause also reaches movement, sections and layout, and cancels their work, whereas the
 * preview's switch changes only its own flag.
 */
#include <PellmoraApp/Hub/Admission.h>

#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/LayoutModel.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraCore/Identity/CompatibilityRules.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/WebService/RemoteConfigurationCache.h>

namespace Pellmora {
namespace {

// Source texts shared by several questions. They are translated at each use, not here.
const QString pausedSentence = u"实际整理已暂停。"_s;
const QString sessionSentence = u"当前用户会话不可操作，请解锁并重新检查。"_s;
const QString loadErrorSentence = u"请先处理配置读取错误。"_s;
const QString inputReleaseSentence = u"上次移动的输入释放尚未确认，请先重新释放输入。"_s;

} // namespace

Admission::Admission(AppModel& model)
    : m_model(model)
{
}

Admission::Refusal Admission::compatibilityRefusal() const
{
    // The remote list only ever adds versions, so it is not even read where the built-in one suffices.
    const int major = m_model.dependencies().systemMajorVersion;
    if (CompatibilityRules::allowsMoving(major, {})
        || CompatibilityRules::allowsMoving(major,
                                            RemoteConfigurationCache::current(m_model.defaults()).verifiedMacOSMajors))
        return std::nullopt;
    return L10n::format(u"Pellmora 正在适配 macOS %@，适配完成前暂不移动菜单栏项目；隐藏与显示照常可用。"_s, major);
}

Admission::Refusal Admission::lastingRelocationRefusal() const
{
    const DiscoveryModel& discovery = m_model.discovery();
    // Asked first, because in the preview none of the conditions of the real menu bar matter.
    if (m_model.isPreview())
        return L10n::translate(u"界面预览只调整示例，不移动实际菜单栏。"_s);
    if (Refusal refusal = compatibilityRefusal())
        return refusal;
    if (m_actualPaused)
        return L10n::translate(pausedSentence);
    if (!discovery.sessionAvailable())
        return L10n::translate(sessionSentence);
    if (!discovery.trusted())
        return L10n::translate(u"需要辅助功能授权才能移动菜单栏项目。"_s);
    if (!discovery.conflicts().isEmpty())
        return L10n::format(u"检测到其他菜单栏管理器（%@）正在运行，移动已停用。"_s, L10n::list(discovery.conflicts()));
    if (m_model.loadError())
        return L10n::translate(loadErrorSentence);
    if (m_model.layout().inputReleasePending())
        return L10n::translate(inputReleaseSentence);
    return std::nullopt;
}

Admission::Refusal Admission::passingRelocationRefusal() const
{
    if (m_model.layout().busy())
        return L10n::translate(u"正在移动菜单栏项目。"_s);
    return m_model.layout().unavailableReason();
}

Admission::Refusal Admission::relocationUnavailableReason() const
{
    // The passing list is consulted only if the lasting one is clear. When moving is paused and
    // the layout is busy, the answer names the pause, which waiting would not lift.
    return lastingRelocationRefusal().or_else([this] { return passingRelocationRefusal(); });
}

Admission::Refusal Admission::arrangementUnavailableReason() const
{
    const LayoutModel& layout = m_model.layout();
    if (m_model.isPreview())
        return L10n::translate(u"请退出界面预览后整理实际菜单栏。"_s);
    if (Refusal refusal = compatibilityRefusal())
        return refusal;
    if (m_actualPaused)
        return L10n::translate(u"实际整理已暂停，恢复原位置仍然可用。"_s);
    if (!m_model.discovery().sessionAvailable())
        return L10n::translate(sessionSentence);
    if (m_model.loadError())
        return L10n::translate(loadErrorSentence);
    // Placed ahead of the busy check, so missing palette items are named even while a layout
    // operation runs.
    if (paletteItemsAreMissing())
        return L10n::translate(u"间隔符和项目组还没出现在菜单栏上，请稍后再整理。"_s);
    if (layout.busy())
        return L10n::translate(u"菜单栏整理正在进行。"_s);
    if (layout.inputReleasePending())
        return L10n::translate(inputReleaseSentence);
    if (Refusal refusal = layout.unavailableReason())
        return refusal;
    // The last rule. An empty error here means that arranging is admitted.
    return m_model.bindings().sectionBinding().error;
}

bool Admission::paletteItemsAreMissing() const
{
    // One palette item found in the menu bar is enough: with three in the draft and one discovered
    // this is false. It is also false when the draft has none.
    return std::ranges::any_of(m_model.draft().entries,
                               [](const LayoutEntry& entry) { return entry.palette.has_value(); })
           && std::ranges::none_of(m_model.discovery().items(), LayoutBoard::isPalette);
}

Admission::Refusal Admission::sectionRefusal() const
{
    if (m_model.draft().entries.empty())
        return L10n::translate(u"请先读取实际项目并加入布局。"_s);
    return std::nullopt;
}

Admission::Refusal Admission::revealBlockedReason() const
{
    if (m_model.isPreview())
        return L10n::translate(u"界面预览中，手势不操作实际菜单栏。"_s);
    if (m_actualPaused)
        return L10n::translate(pausedSentence);
    if (const QStringList& conflicts = m_model.discovery().conflicts(); !conflicts.isEmpty())
        return L10n::format(u"检测到其他菜单栏管理器（%@）正在运行，唤出方式暂不生效。"_s, L10n::list(conflicts));
    return std::nullopt;
}

Admission::Refusal Admission::gestureUnavailableReason() const
{
    // Goes from the general to the particular: the rules for revealing, then a running operation,
    // then the sections' own reason, and last an empty draft.
    if (Refusal refusal = revealBlockedReason())
        return refusal;
    if (m_model.sections().busy() || m_model.movement().busy())
        return L10n::translate(u"上一次菜单栏操作仍在进行。"_s);
    if (Refusal refusal = m_model.sections().unavailableReason())
        return refusal;
    return sectionRefusal();
}

bool Admission::operationRunning() const
{
    // Once operations are abandoned this stays false, whatever the parts report.
    return !m_operationsAbandoned
           && (m_model.layout().busy() || m_model.sections().busy() || m_model.movement().busy());
}

bool Admission::operationsIdle() const
{
    // Not the plain opposite of `operationRunning`: with a recovery pending and nothing running,
    // both are false. Abandoning operations does not hide a pending recovery.
    return !operationRunning() && !m_model.movement().hasPendingRecovery();
}

bool Admission::paused() const
{
    return m_model.isPreview() ? m_previewPaused : m_actualPaused;
}

void Admission::setPaused(bool paused)
{
    if (!m_model.isPreview())
        setActualPaused(paused);
    else if (std::exchange(m_previewPaused, paused) != paused)
        m_model.announceChange();
}

void Admission::setActualPaused(bool paused)
{
    // Only the announcement depends on a change. The parts are told each time, so pausing twice
    // cancels twice, and they are told first, so listeners find them already paused.
    const bool isChange = std::exchange(m_actualPaused, paused) != paused;
    pauseOperations(paused);
    if (isChange)
        m_model.announceChange();
}

void Admission::pauseOperations(bool paused)
{
    // All three learn of the pause before any is cancelled, so whatever a cancellation sets off
    // finds it in force.
    m_model.movement().setPaused(paused);
    m_model.sections().setPaused(paused);
    m_model.layout().setPaused(paused);
    // Lifting the pause only clears the flags; nothing that was cancelled is started again here.
    if (!paused)
        return;

    m_model.movement().cancel();
    // Sections are cancelled only while busy, whereas movement and layout are told to cancel in
    // any case.
    if (m_model.sections().busy())
        m_model.sections().cancel();
    m_model.layout().cancel();
}

} // namespace Pellmora
