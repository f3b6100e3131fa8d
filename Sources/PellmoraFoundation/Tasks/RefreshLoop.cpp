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
    while (std::exchange(m_requested, false)) {
        co_await m_refresh();
        co_await m_clock.sleep(m_pause);
    }
    m_running = false;
}

} // namespace Pellmora
