/*
 * Parks fibers until a shared flag is set, and keeps only weak pointers to them, so that waiting
 * does not prolong their life.
 */
#include <PellmoraFoundation/Tasks/Latch.h>

#include <vector>

namespace Pellmora {

struct Latch::State {
    bool isOpen = false;
    std::vector<std::weak_ptr<Detail::Fiber>> waiters;
};

Latch::Latch()
    : m_state(std::make_shared<State>())
{
}

void Latch::open() const
{
    m_state->isOpen = true;
    for (const auto& waiter : std::exchange(m_state->waiters, {})) {
        if (const auto fiber = waiter.lock())
            fiber->wake();
    }
}

bool Latch::isOpen() const
{
    return m_state->isOpen;
}

Task<> Latch::wait() const
{
    return waitFor(m_state);
}

Task<> Latch::waitFor(std::shared_ptr<State> state)
{
    if (!state->isOpen) {
        // Fibers that are gone would otherwise pile up in a latch that stays closed.
        std::erase_if(state->waiters, [](const auto& waiter) { return waiter.expired(); });
        // One entry serves the whole loop below, as only `open` takes out a living fiber.
        state->waiters.push_back(Detail::Fiber::current()->weak_from_this());
    }
    while (!state->isOpen && !ThisTask::isCancelled())
        co_await Detail::Park{};
    ThisTask::throwIfCancelled();
}

} // namespace Pellmora
