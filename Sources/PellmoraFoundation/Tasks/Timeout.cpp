/*
 * Runs a task in a scope of its own beside an alarm that cancels it, then tells a cancellation by
 * the alarm from one by the caller.
 */
#include <PellmoraFoundation/Tasks/Timeout.h>

#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

TimeoutError::TimeoutError()
    : Error(u"The operation timed out."_s)
{
}

Task<> withTimeout(Clock* clock, Duration limit, Task<> task)
{
    std::exception_ptr failure;
    TaskScope scope;
    const TaskHandle work = scope.start([&]() -> Task<> {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
    });
    const Clock::Alarm alarm = clock->schedule(clock->now() + limit, [&] { work.cancel(); });

    try {
        co_await work.finished();
    } catch (const CancellationError&) {
        // The caller itself was cancelled, so the inner task is told to stop as well.
        work.cancel();
    }
    // Shielded, because the inner task still writes to `failure` in this frame while it winds up.
    co_await shielded(work.finished());

    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const CancellationError&) {
        // With the caller not cancelled, only the alarm can have cancelled the work.
        if (work.isCancelled() && !ThisTask::isCancelled())
            throw TimeoutError();
        throw;
    }
}

} // namespace Pellmora
