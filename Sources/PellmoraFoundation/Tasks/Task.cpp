/*
 * Answers questions about cancellation from the flags of the current fiber, and lets a task give
 * up its turn.
 */
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

CancellationError::CancellationError()
    : Error(u"The operation was cancelled."_s)
{
}

bool ThisTask::isCancelled() noexcept
{
    const auto* fiber = Detail::Fiber::current();
    return fiber && fiber->isCancelled() && !fiber->isShielded();
}

void ThisTask::throwIfCancelled()
{
    if (isCancelled())
        throw CancellationError();
}

Task<> ThisTask::yield()
{
    // Queued before parking; otherwise the fiber would park with no wake-up due.
    Detail::Fiber::current()->wake();
    co_await Detail::Park{};
}

} // namespace Pellmora
