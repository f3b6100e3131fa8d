/*
 * Runs one move or restore of the fixture's items at a time and publishes how it goes. `start`
 * refuses or launches a task, which gets a step from the driver, hands it to the coordinator and
 * ends in `finish`, where recovery, report error and the busy flag are settled. Changes gather in
 * `m_state` until `announce`, which signals only if something differs from the last time. A
 * cancellation goes to the driver and the coordinator, and also sets a flag that the task checks
 * before and after it gets its step.
 */
#include <PellmoraApp/Movement/MovementModel.h>

#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Localization/L10n.h>

#include <algorithm>

namespace Pellmora {
namespace {

using L10n::translate;

// Any kind but the first two counts as unconfirmed.
QString recoverySentence(RecoveryOutcome::Kind recovery)
{
    if (recovery == RecoveryOutcome::Kind::notNeeded)
        return translate(u"本轮未执行需要自动恢复的输入。"_s);
    if (recovery == RecoveryOutcome::Kind::confirmed)
        return translate(u"已重新读取并确认恢复原位置。"_s);
    return translate(u"恢复尚未确认，请保留应用运行并检查恢复详情。"_s);
}

QString droppedRecovery()
{
    return translate(u"夹具进程已退出，待恢复的位置已放弃。"_s);
}

QString summary(const CoordinatedResult& result, bool restoring)
{
    if (result.outcome == CoordinatedOutcome::completed) {
        return translate(restoring ? u"已重新读取并确认恢复到原相对位置。"_s
                                   : u"已重新读取并确认两个夹具项目交换位置。请完成恢复验证。"_s);
    }
    const bool cancelled = result.outcome == CoordinatedOutcome::cancelled;
    return L10n::join({translate(cancelled ? u"操作已取消。"_s : u"移动结果未确认。"_s),
                       recoverySentence(result.recovery.outcome.kind)});
}

} // namespace

MovementModel::MovementModel(DiscoveryModel& discovery, MovementDriving& driver, Clock& clock, Hooks hooks)
    : m_discovery(discovery)
    , m_driver(driver)
    , m_hooks(std::move(hooks))
    , m_coordinator(driver, clock)
{
    m_state.hasPendingRecovery = driver.hasPendingRecovery();
    m_state.status = translate(u"尚未执行夹具移动。"_s);
    // Starts out equal, so that the first `announce` signals only a real change.
    m_announced = m_state;
}

QList<DiscoveredItem> MovementModel::fixtureItems() const
{
    auto items = m_discovery.items();
    items.removeIf([](const DiscoveredItem& item) { return item.bundleIdentifier != ProductIdentifiers::fixture; });
    // An item without a frame sorts to the right end, and the stable sort keeps such items in the
    // order of discovery.
    std::ranges::stable_sort(items, {},
                             [](const DiscoveredItem& item) { return item.frame ? item.frame->left() : qInf(); });
    return items;
}

void MovementModel::setTargetID(std::optional<QUuid> id)
{
    m_state.targetID = id;
    announce();
}

void MovementModel::setNeighborID(std::optional<QUuid> id)
{
    m_state.neighborID = id;
    announce();
}

// The first objection found is the one shown. A pause and the checks of `checkRefusal` hold back
// only a move; a restore needs a pending recovery instead.
std::optional<QString> MovementModel::unavailableReason(bool restoring) const
{
    if (m_preview)
        return translate(u"请退出界面预览后操作实际夹具。"_s);
    if (busy())
        return translate(u"当前操作正在执行或清理输入。"_s);
    if (auto reason = m_hooks.externalBlockReason())
        return reason;
    if (m_driver.paused && !restoring)
        return translate(u"实际整理已暂停。恢复原位置仍然可用。"_s);
    if (m_discovery.busy())
        return translate(u"请等待菜单栏读取结束。"_s);
    if (!restoring)
        return checkRefusal();
    if (!hasPendingRecovery())
        return translate(u"没有待恢复的位置。"_s);
    return std::nullopt;
}

std::optional<QString> MovementModel::checkRefusal() const
{
    if (!m_discovery.trusted())
        return translate(u"当前构建尚未获得辅助功能授权。"_s);
    if (!m_discovery.environmentCheckedAt())
        return translate(u"请先重新检查运行环境。"_s);
    if (!m_discovery.conflicts().isEmpty())
        return translate(u"其他菜单栏管理器正在运行，夹具写入已阻止。"_s);
    if (hasPendingRecovery())
        return translate(u"请先恢复上一轮原位置。"_s);

    const auto isChosen = [this](const DiscoveredItem& item) {
        return item.id == targetID() || item.id == neighborID();
    };
    // The count is 2 only if both ids are set, differ and belong to fixture items still present.
    // The same id chosen twice gives 1, and an unset id matches nothing.
    if (std::ranges::count_if(fixtureItems(), isChosen) != 2)
        return translate(u"请选择两个不同的夹具项目。"_s);
    return std::nullopt;
}

void MovementModel::start(bool restoring)
{
    if (const auto refusal = unavailableReason(restoring)) {
        m_state.status = *refusal;
        return announce();
    }
    if (restoring)
        m_discovery.recheckEnvironment();

    // Set before the task starts, since the task reads the cancellation flag and clears `busy`
    // itself.
    m_state.busy = true;
    m_state.details.reset();
    m_state.status = translate(restoring ? u"正在重新观察并恢复原位置…"_s : u"正在重新观察目标与相邻项目…"_s);
    m_cancellationRequested = false;
    m_operation.release(); // The last operation may be the very one that asks for this.
    // The ids are copied, so a later change of the selection doesn't affect the running move.
    // `checkRefusal` has made sure of both for a move, and a restore doesn't read them.
    m_operation = m_tasks.start(operate({restoring, targetID().value_or(QUuid()), neighborID().value_or(QUuid())}));
    announce();
}

void MovementModel::cancel()
{
    if (!busy())
        return;
    // The driver hears of each call, but the coordinator and the status only of the first:
    // `exchange` returns the old flag, which is true from then on.
    m_driver.cancel();
    if (std::exchange(m_cancellationRequested, true))
        return;
    m_coordinator.cancel();
    m_state.status = translate(u"正在取消；等待输入释放与恢复检查。"_s);
    announce();
}

void MovementModel::applicationTerminated()
{
    // A running operation finds out for itself when it finishes.
    if (busy() || !m_driver.dropRecoveryOfExitedTarget())
        return;
    m_state.hasPendingRecovery = false;
    m_state.status = droppedRecovery();
    announce();
}

Task<> MovementModel::cancelAndWait()
{
    cancel();
    co_await finished();
}

Task<> MovementModel::operate(Request request)
{
    try {
        co_await move(request);
    } catch (const std::exception& error) {
        // Recorded before `finish` runs, and inside the handler, where the current exception is
        // available.
        m_driver.recordFailure(std::current_exception());
        m_state.status = L10n::format(u"操作未完成：%@"_s, L10n::error(error));
        m_state.details = outcomeReason(error);
    }
    finish();
}

Task<> MovementModel::move(Request request)
{
    if (stopsBeforeMoving())
        co_return;
    const SingleMoveStep step =
        co_await (request.restoring ? m_driver.restoreStep() : m_driver.prepare(request.target, request.neighbor));
    // Checked again, because a cancellation or the preview may have come while the step was being
    // prepared.
    if (stopsBeforeMoving())
        co_return;

    const CoordinatedResult result = co_await m_coordinator.run({step});
    m_driver.recordResult(result);
    m_state.status = summary(result, request.restoring);
    m_state.details = result.description();
}

bool MovementModel::stopsBeforeMoving()
{
    const bool stops = m_cancellationRequested || m_preview;
    if (stops)
        m_state.status = translate(u"已取消，未启动移动。"_s);
    return stops;
}

void MovementModel::finish()
{
    m_driver.finish();
    // Added to the status rather than replacing it, so that the outcome of the operation stays
    // readable.
    if (m_driver.dropRecoveryOfExitedTarget())
        m_state.status = L10n::join({m_state.status, droppedRecovery()});
    // Read after the drop above, so that a recovery just given up isn't shown as pending.
    m_state.hasPendingRecovery = m_driver.hasPendingRecovery();
    m_state.reportError = m_driver.reportError().transform([](const QString& text) { return translate(text); });
    if (const auto& error = reportError()) {
        m_state.status += translate(u" 诊断报告未能保存。"_s);
        // Keeps the details of the operation and puts the report error on a line below them.
        m_state.details = details() ? *details() + u'\n' + *error : *error;
    }
    m_state.busy = false;
    announce();
}

void MovementModel::announce()
{
    // `exchange` stores the new state and returns the old one for the comparison. The copy is up
    // to date before the signal, so a slot that calls `announce` again doesn't repeat it.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_MovementModel.cpp"
