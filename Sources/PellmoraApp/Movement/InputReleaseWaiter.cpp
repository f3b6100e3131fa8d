/*
 * Polls the input state until nothing is held, the time is up or the wait is no longer wanted.
 */
#include <PellmoraApp/Movement/InputReleaseWaiter.h>

#include <PellmoraDesktop/Input/InputState.h>

namespace Pellmora {

InputReleaseWaiter::InputReleaseWaiter(const InputState& input, Clock& clock)
    : m_input(input)
    , m_clock(clock)
{
}

bool InputReleaseWaiter::isInputIdle() const
{
    return !m_input.isAnythingHeld();
}

void InputReleaseWaiter::run(Wait wait)
{
    m_wait = m_tasks.start(poll(std::move(wait)));
}

Task<> InputReleaseWaiter::poll(Wait wait)
{
    const Instant deadline = m_clock.now() + wait.within;
    // Asked again after each sleep, as the wish may lapse meanwhile.
    while (!ThisTask::isCancelled() && wait.stillWanted()) {
        // Tested before the deadline, so idle input succeeds even when `within` is zero.
        if (isInputIdle())
            co_return wait.then();
        if (m_clock.now() >= deadline)
            co_return wait.timedOut();
        co_await m_clock.sleep(pollInterval);
    }
}

} // namespace Pellmora
