/*
 * Runs one layout operation at a time and publishes its progress and outcome as a single state.
 * `start` admits or refuses a request and launches `operate`, which wraps `attempt`: a late check,
 * the run through the coordinator, `publish`, then the finishing hooks. Changes to the state go
 * out through `announce`, which emits only if something differs from what was last announced. An
 * input release that is still unconfirmed after an operation blocks further ones until a
 * `ReleaseInput` clears it.
 */
#include <PellmoraApp/Layout/LayoutModel.h>

#include <PellmoraCore/Layout/Coordinator/LayoutCoordinator.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Tasks/Failure.h>
#include <PellmoraFoundation/Variant.h>

namespace Pellmora {
namespace {

using L10n::translate;
using namespace LayoutOperations;

template <typename Kind>
bool is(const LayoutOperation& operation)
{
    return std::holds_alternative<Kind>(operation);
}

// Shelf spacers and input releases are never the user's moves, nor are automatic arrangements and
// relocations.
bool isUsersMove(const LayoutOperation& operation)
{
    return match(
        operation, [](const Arrange& request) { return !request.automatic; },
        [](const Relocate& request) { return !request.automatic; }, [](const auto&) { return false; });
}

} // namespace

LayoutModel::LayoutModel(LayoutDriving& driver, Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_coordinator(std::make_unique<LayoutCoordinator>(driver, clock))
{
    m_state.status = translate(u"尚未整理菜单栏。"_s);
    // The initial state counts as announced, so an `announce` without a change stays silent.
    m_announced = m_state;
}

LayoutModel::~LayoutModel() = default;

bool LayoutModel::shelfMovementAllowed() const
{
    // Cancelling, a preview, a pause or a pending input release turns this false even while the
    // shelf operation is still running.
    return avoidingShelf() && !m_cancellationRequested && !m_preview && !m_paused && !inputReleasePending();
}

bool LayoutModel::start(LayoutOperation operation)
{
    // A busy model refuses without touching the status, which belongs to the running operation.
    if (busy())
        return false;
    if (const auto refusal = admission(operation)) {
        setStatus(*refusal);
        return false;
    }

    m_state.busy = true;
    m_state.avoidingShelf = is<ShelfSpacer>(operation);
    m_state.verifiedSteps = m_state.totalSteps = 0;
    m_state.details = m_state.issue = std::nullopt;
    m_state.status = LayoutWording::starting(operation);
    m_cancellationRequested = false;
    m_lastResult.reset();
    m_lastShelfResult.reset();
    // Each operation gets its own slot, so whoever waits for an earlier one still reads that one's
    // result.
    m_operationResult = std::make_shared<std::optional<LayoutResult>>();
    m_operation.release(); // The last operation may be the very one that asks for this.
    m_operation = m_tasks.start(operate(std::move(operation), m_operationResult));
    announce();
    return true;
}

void LayoutModel::retryInputRelease()
{
    if (inputReleasePending())
        start(ReleaseInput{});
    else
        setStatus(translate(u"没有待确认的输入释放。"_s));
}

void LayoutModel::cancel()
{
    if (!busy())
        return;
    // The flag stops an operation that has not yet reached the coordinator; the call after it is
    // for one that has.
    m_cancellationRequested = true;
    m_coordinator->cancel();
    if (!m_lastResult) // Once the result is in, nothing would ever replace this sentence.
        setStatus(translate(u"正在取消并释放输入…"_s));
}

Task<> LayoutModel::cancelAndWait()
{
    cancel();
    co_await finished();
}

Task<std::optional<LayoutResult>> LayoutModel::finished() const
{
    if (!busy())
        co_return m_lastResult;
    // Holds on to the slot before waiting, because a hook may start another operation and replace
    // the member. The result is none if the operation was refused late or failed before it had
    // one.
    const ResultSlot result = m_operationResult;
    co_await m_operation.finished();
    co_return *result;
}

void LayoutModel::forgetUnmovable()
{
    m_coordinator->forgetFailures();
    showUnmovable({});
}

LayoutModel::Refusal LayoutModel::admission(const LayoutOperation& operation) const
{
    if (m_preview)
        return translate(u"请退出界面预览后整理实际菜单栏。"_s);
    // An input release passes despite a pause or an unavailable layout. It must also pass the
    // pending check below, or the pending state could never be resolved.
    if (is<ReleaseInput>(operation))
        return std::nullopt;
    if (m_paused)
        return translate(u"实际整理已暂停。"_s);
    if (auto reason = unavailableReason())
        return reason;
    if (inputReleasePending())
        return translate(u"上次移动的输入释放尚未确认，请先重新释放输入。"_s);
    return std::nullopt;
}

Task<> LayoutModel::operate(LayoutOperation operation, ResultSlot result)
{
    // A hook that fails must not leave the model busy for good.
    const auto failure = co_await failureOf(attempt(operation));
    *result = m_lastResult;
    // Cleared before the hooks run, so that they find the model idle and can start the next
    // operation.
    m_state.busy = m_state.avoidingShelf = false;
    announce();
    if (!is<ShelfSpacer>(operation))
        m_hooks.onIdle();
    else if (m_hooks.onShelfIdle)
        (*m_hooks.onShelfIdle)();
    if (failure)
        std::rethrow_exception(failure);
}

Task<> LayoutModel::attempt(LayoutOperation operation)
{
    if (const auto refusal = co_await lateRefusal(is<ReleaseInput>(operation))) {
        // An automatic request that is refused changes only the status; the user's own requests
        // also raise an issue.
        if (isUsersMove(operation) || is<ReleaseInput>(operation))
            m_state.issue = refusal;
        setStatus(*refusal);
        co_return;
    }

    const LayoutResult result = co_await run(operation);
    publish(result, operation);
    // `start` resets the shelf result, so one that is present comes from this operation. An input
    // release calls neither hook.
    if (m_lastShelfResult && m_hooks.onShelfFinished)
        co_await (*m_hooks.onShelfFinished)(*m_lastShelfResult);
    else if (is<Arrange>(operation) || is<Relocate>(operation))
        co_await m_hooks.onFinished(is<Relocate>(operation), result);
}

Task<LayoutModel::Refusal> LayoutModel::lateRefusal(bool releasesInput)
{
    const auto isCalledOff = [this] { return m_cancellationRequested || m_preview; };
    if (!isCalledOff() && !releasesInput) {
        if (auto refusal = co_await m_hooks.beforeRun())
            co_return refusal;
        if (auto refusal = testLateRefusal ? co_await testLateRefusal() : std::nullopt)
            co_return refusal;
    }
    // Asked a second time because the hooks above are awaited, and a cancellation or a preview may
    // have come in meanwhile.
    co_return isCalledOff() ? Refusal(translate(u"已取消，未开始移动。"_s)) : std::nullopt;
}

Task<LayoutResult> LayoutModel::run(LayoutOperation operation)
{
    return match(
        operation,
        [this](const Arrange& request) {
            m_arrangeAnnounced = false;
            return m_coordinator->arrange(request.assignments, request.overflow, m_paused,
                                          std::bind_front(&LayoutModel::showProgress, this));
        },
        [this](const Relocate& request) {
            const auto& [target, anchor, side] = request.relocation;
            return m_coordinator->relocate(target, anchor, side, m_paused);
        },
        [this](const ShelfSpacer& request) { return avoidShelf(request); },
        [this](const ReleaseInput&) { return m_coordinator->confirmInputReleased(); });
}

// Takes the request by value, since the operation that `run` holds ends when `run` returns. The
// full shelf result is kept for `attempt`, and only its layout part goes on to `publish`.
Task<LayoutResult> LayoutModel::avoidShelf(ShelfSpacer request)
{
    m_lastShelfResult = co_await m_coordinator->avoidShelf(request.zone, request.candidates, m_paused);
    co_return m_lastShelfResult->layout;
}

void LayoutModel::showProgress(int verified, int total)
{
    m_state.verifiedSteps = verified;
    m_state.totalSteps = total;
    announce();
    // `run` resets the flag for each arrangement. Progress of 0 of 5 and then 1 of 5 thus calls
    // the hook once, with 5.
    if (!std::exchange(m_arrangeAnnounced, true))
        m_hooks.onArrangePlanned(total);
}

void LayoutModel::publish(const LayoutResult& result, const LayoutOperation& operation)
{
    m_lastResult = result;
    m_state.verifiedSteps = result.verifiedSteps;
    m_state.totalSteps = result.totalSteps;
    m_state.inputReleasePending = result.inputReleasePending;
    m_state.details = LayoutWording::details(result);
    m_state.status = LayoutWording::summary(result, operation);
    if (isUsersMove(operation) && result.outcome != LayoutOutcome::completed())
        m_state.issue = m_state.status;
    // Also announces, so everything set above goes out as one change.
    showUnmovable(result.coolingDown);
}

// Drops the entries whose time has come and sets a timer for the earliest one left. With expiries
// at 10 and 25 and the time at 12, the first goes and the timer is set for 25, when the callback
// filters the rest again. An empty map gets no timer, as it has no minimum.
void LayoutModel::showUnmovable(QHash<QUuid, Instant> unmovable)
{
    unmovable.removeIf([now = m_clock.now()](const auto& entry) { return entry.value() <= now; });
    m_unmovableExpiry = unmovable.isEmpty() ? nullptr : m_clock.schedule(std::ranges::min(unmovable.values()), [this] {
        showUnmovable(m_state.unmovable);
    });
    m_state.unmovable = std::move(unmovable);
    announce();
}

void LayoutModel::setStatus(const QString& status)
{
    m_state.status = status;
    announce();
}

void LayoutModel::announce()
{
    // The announced copy is updated before the signal, so a receiver that causes another
    // `announce` is compared with the latest state.
    if (std::exchange(m_announced, m_state) != m_state)
        Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_LayoutModel.cpp"
