#include <PellmoraApp/Shelf/ShelfTickLoop.h>

#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

ShelfTickLoop::ShelfTickLoop(Clock& clock, Hook<Duration()> interval, Hook<void()> pass)
    : m_clock(clock)
    , m_interval(std::move(interval))
    , m_pass(std::move(pass))
{
}

void ShelfTickLoop::setWanted(bool wanted)
{
    if (wanted && !m_loop.isRunning())
        m_loop = m_tasks.start(run());
    else if (!wanted)
        m_loop = TaskHandle();
}

Task<> ShelfTickLoop::run()
{
    while (true) {
        // A loop stopped before its first turn must not make a pass.
        ThisTask::throwIfCancelled();
        m_pass();
        co_await m_clock.nextTick(m_interval());
    }
}

} // namespace Pellmora
