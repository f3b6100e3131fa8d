/*
 * Merges calls of `request` into one flag, which a single coroutine tests before each refresh.
 */
#include <PellmoraFoundation/Tasks/RefreshLoop.h>

namespace Pellmora {

RefreshLoop::RefreshLoop(Clock& clock, Duration pause, std::function<Task<>()> refresh)
    : m_clock(clock)
    , m_pause(pause)
    , m_refresh(std::move(refresh))
{
}

void RefreshLoop::request()
{
    m_requested = true;
    if (!std::exchange(m_running, true))
        m_tasks.start(run());
}

Task<> RefreshLoop::run()
{
    while (m_requested) {
        // With a pause of 250 ms and a refresh that ended at 1000 ms, a request at 1100 waits
        // until 1250, while one at 1300 runs at once.
        if (m_lastFinished && m_clock.now() < *m_lastFinished + m_pause)
            co_await m_clock.sleepUntil(*m_lastFinished + m_pause);
        m_requested = false; // What comes during the refresh may have missed it.
        co_await m_refresh();
        m_lastFinished = m_clock.now();
    }
    // Nothing suspends between the last test of `m_requested` and this line, so no request can
    // slip in between.
    m_running = false;
}

} // namespace Pellmora
