/*
 * Runs one section operation at a time as a coroutine over the coordinator, and turns each result
 * into a state with a status sentence. `begin` marks the model busy and starts the operation, and
 * `finish` makes it idle and tells the owner. `m_releaseQueued` carries the wish to show
 * everything to the operation that is already running, which sees to it before it ends or directly
 * afterwards.
 */
#include <PellmoraApp/Sections/SectionModel.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

namespace Pellmora {
namespace {

using L10n::translate;

constexpr double concealedLength = 10'000;

QString describe(std::optional<SectionVisibility> visibility)
{
    if (!visibility)
        return translate(u"当前分区状态尚未确认。"_s);
    switch (*visibility) {
    case SectionVisibility::collapsed: return translate(u"已收起普通隐藏区与始终隐藏区。"_s);
    case SectionVisibility::expanded: return translate(u"已展开普通隐藏区；始终隐藏区保持收起。"_s);
    case SectionVisibility::allShown: return translate(u"已显示全部。"_s);
    }
    std::unreachable();
}

QString summary(const SectionResult& result)
{
    // Whatever went wrong, the user needs to know whether every item is back.
    const auto withAftermath = [&](const QString& sentence) {
        // An unknown visibility counts as not all shown, so the sentence then asks for another
        // attempt.
        const bool allShown = result.visibility == SectionVisibility::allShown;
        return L10n::join({sentence, allShown ? describe(result.visibility)
                                              : translate(u"显示全部尚未确认，请再次使用显示全部。"_s)});
    };

    using enum SectionOutcome::Kind;
    switch (result.outcome.kind) {
    case blocked: return translate(result.outcome.reason);
    case failed: return withAftermath(L10n::format(u"三分区操作未完成：%@"_s, translate(result.outcome.reason)));
    case completed: return describe(result.visibility);
    case busy: return translate(u"另一个三分区操作仍在进行。"_s);
    case cancelled: return withAftermath(translate(u"三分区操作已取消。"_s));
    case unconfirmed: return withAftermath(translate(u"分区边界的宽度未能读回确认。"_s));
    }
    std::unreachable();
}

QString diagnosticText(const SectionResult& result)
{
    QString outcome = rawValue(result.outcome.kind);
    if (!result.outcome.reason.isEmpty())
        outcome += u'(' + result.outcome.reason + u')';
    return u"outcome: %1, visibility: %2"_s.arg(outcome, result.visibility ? rawValue(*result.visibility) : u"none"_s);
}

} // namespace

// `m_announced` copies `m_state`, which must therefore be declared before it. The initial state is
// thus never announced as a change.
SectionModel::SectionModel(SectionDriving& driver, Boundaries boundaries, Clock& clock, Hooks hooks)
    : m_coordinator(driver, clock, NativeSectionDriver::standardShortLength, concealedLength)
    , m_boundaries(std::move(boundaries))
    , m_hooks(std::move(hooks))
    , m_state{.status = translate(u"三分区尚未操作。"_s)}
    , m_announced(m_state)
{
}

// The hooks hold the driver by reference, so it must outlive the model.
SectionModel::SectionModel(NativeSectionDriver& driver, Clock& clock, Hooks hooks)
    : SectionModel(
          driver,
          {.isPrepared = [&driver] { return driver.isPrepared(); }, .remove = [&driver] { driver.removeBoundaries(); }},
          clock, std::move(hooks))
{
}

void SectionModel::request(SectionCommand command, const std::optional<QString>& refusal, bool cleanup)
{
    const bool showsAll = command == SectionCommand::showAll;
    if (m_preview && !cleanup)
        return setStatus(translate(u"请退出界面预览后执行实际三分区操作。"_s));
    if (busy()) {
        if (showsAll) {
            // Set before `cancel`, so that the operation finds the wish however soon it resumes.
            // No second operation is begun here.
            m_releaseQueued = true;
            cancel();
        }
        return;
    }
    if (const auto sentence = showsAll ? std::nullopt : objection(refusal))
        return setStatus(*sentence);

    m_state.details.reset();
    begin(operate(command));
}

void SectionModel::cancel()
{
    if (!busy())
        return;
    // This only asks: the model stays busy until the operation itself reaches `finish`.
    m_cancellationRequested = true;
    m_coordinator.cancel();
    setStatus(translate(u"正在取消三分区操作并确认显示全部…"_s));
}

Task<> SectionModel::cancelAndWait()
{
    if (!busy())
        co_return;
    cancel();
    co_await m_operation.finished();
}

Task<> SectionModel::waitUntilIdle() const
{
    // One wait is not enough, since `prepare` can finish and at once begin a queued show-all.
    while (busy())
        co_await m_operation.finished();
}

Task<> SectionModel::resynchronize()
{
    if (busy())
        co_return;
    const SectionResult result = co_await m_coordinator.resynchronize();
    // An operation may have begun during the wait, and this older result must not overwrite its
    // state.
    if (!busy())
        apply(result);
}

Task<bool> SectionModel::prepareBoundaries()
{
    if (busy() || m_preview)
        co_return false;
    // Shared, so that the flag lives as long as either this coroutine or `prepare` needs it.
    const auto succeeded = std::make_shared<bool>(false);
    // Not announced on its own: `begin` announces it together with `busy`.
    m_state.status = translate(u"正在建立分区边界…"_s);
    begin(prepare(succeeded));
    co_await m_operation.finished();
    co_return *succeeded;
}

Task<bool> SectionModel::showAllForExit()
{
    if (!active() && !busy() && !isPrepared())
        co_return true;
    request(SectionCommand::showAll, std::nullopt, true);
    co_await waitUntilIdle();
    // The boundaries decide, not the outcome of the command: they are gone, or everything is
    // confirmed as shown.
    co_return !isPrepared() || visibility() == SectionVisibility::allShown;
}

void SectionModel::removeBoundaries()
{
    m_boundaries.remove();
    m_state.active = false;
    announce();
}

std::optional<QString> SectionModel::objection(const std::optional<QString>& refusal) const
{
    // The first objection wins: the pause, then the owner's reason, then the refusal that came
    // with the request.
    if (m_paused)
        return translate(u"实际整理已暂停；显示全部仍然可用。"_s);
    const auto reason = unavailableReason();
    return reason ? reason : refusal;
}

void SectionModel::begin(Task<> operation)
{
    m_hooks.willRun();
    // The state and flags are set before the task starts. An operation that ran straight through
    // would otherwise have its `finish` undone here and leave the model busy for good.
    m_state.busy = true;
    m_cancellationRequested = false;
    m_releaseQueued = false;
    m_operation.release(); // The last operation may be the very one that asks for this.
    m_operation = m_tasks.start(std::move(operation));
    announce();
}

Task<> SectionModel::operate(SectionCommand command)
{
    if (command == SectionCommand::showAll)
        m_releaseQueued = true;
    // The flag is read again after each wait. If a show-all arrives while a collapse waits in
    // `beforeChange`, `change` is skipped and the loop below shows everything instead.
    if (!m_releaseQueued)
        co_await m_hooks.beforeChange();
    if (!m_releaseQueued)
        co_await change(command);
    // Cleared before each round, so a show-all that arrives during one brings another round.
    while (std::exchange(m_releaseQueued, false))
        co_await showAll();
    finish();
}

Task<> SectionModel::change(SectionCommand command)
{
    // A cancellation may have come during `beforeChange`. The coordinator has not been asked for
    // anything yet, so no show-all is queued.
    if (m_preview || m_cancellationRequested) {
        setStatus(translate(u"已取消，未改变三分区。"_s));
        co_return;
    }
    setStatus(translate(u"正在设置分区边界…"_s));
    apply(co_await m_coordinator.run(command, m_paused), command);
    // A cancelled run may stop halfway. Unless everything is confirmed as shown, the loop in
    // `operate` goes on to show it.
    if (m_cancellationRequested && visibility() != SectionVisibility::allShown)
        m_releaseQueued = true;
}

Task<> SectionModel::showAll()
{
    co_await m_hooks.beforeRelease();
    setStatus(translate(u"正在显示全部…"_s));
    apply(co_await m_coordinator.run(SectionCommand::showAll, m_paused), SectionCommand::showAll);
}

Task<> SectionModel::prepare(std::shared_ptr<bool> succeeded)
{
    const SectionResult result = co_await m_coordinator.prepareBoundaries();
    *succeeded = result.outcome.kind == SectionOutcome::Kind::completed;
    apply(result);
    // Taken before `finish`, whose hook may begin another operation and so clear the flag. The
    // request itself must come after `finish`, as a busy model would only queue it again.
    const bool releaseQueued = std::exchange(m_releaseQueued, false);
    finish();
    if (releaseQueued)
        request(SectionCommand::showAll, std::nullopt, true);
}

void SectionModel::finish()
{
    // Idle before the hook runs, so that the owner may start the next command from it.
    m_state.busy = false;
    announce();
    m_hooks.onFinished(visibility());
}

void SectionModel::apply(const SectionResult& result, std::optional<SectionCommand> command)
{
    m_state.active = isPrepared();
    m_state.visibility = result.visibility;
    m_state.details = diagnosticText(result);
    // Reads `active` as just updated: without boundaries, a show-all reports that there was
    // nothing to release, whatever the outcome.
    const bool releasedNothing = command == SectionCommand::showAll && !active();
    setStatus(releasedNothing ? translate(u"本应用没有需要释放的分区边界。"_s) : summary(result));
}

void SectionModel::setStatus(const QString& status)
{
    m_state.status = status;
    announce();
}

void SectionModel::announce()
{
    // The copy is renewed before the signal, so a slot that leads back here without a further
    // change does not emit again.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_SectionModel.cpp"
