/*
 * Runs started coroutines in turns of the Qt event loop. `wake` puts a fiber in the ready queue
 * and posts a turn unless one is already pending; the turn resumes what was queued, and each fiber
 * runs until it parks, ends or is abandoned. The queue holds weak pointers, so being queued does
 * not keep a fiber alive.
 */
#include <PellmoraFoundation/Tasks/Fiber.h>

#include <QCoreApplication>

#include <deque>
#include <utility>

namespace Pellmora::Detail {
namespace {

struct Scheduler {
    Fiber* current = nullptr;
    std::deque<std::weak_ptr<Fiber>> ready;
    bool isPosted = false;
};

Scheduler& scheduler()
{
    thread_local Scheduler instance;
    return instance;
}

} // namespace

Fiber* Fiber::current() noexcept
{
    return scheduler().current;
}

void Fiber::runUntilIdle()
{
    while (!scheduler().ready.empty())
        runReady();
}

// Fibers that become ready during this turn wait for the next, so that a busy task cannot starve input.
void Fiber::runReady()
{
    auto& ready = scheduler().ready;
    for (auto count = ready.size(); count > 0 && !ready.empty(); --count) {
        // This pointer keeps the fiber alive while it runs, even if its owner lets go of it
        // meanwhile.
        const auto fiber = ready.front().lock();
        ready.pop_front();
        if (fiber)
            fiber->resume();
    }
}

void Fiber::start(std::coroutine_handle<> root)
{
    m_root = root;
    m_parked = root;
    wake();
}

void Fiber::wake()
{
    if (!m_root || std::exchange(m_queued, true))
        return;
    scheduler().ready.push_back(weak_from_this());

    auto* application = QCoreApplication::instance();
    if (!application || std::exchange(scheduler().isPosted, true))
        return;
    const auto turn = [] {
        // Cleared before the fibers run, so that a wake during this turn can post the next one.
        scheduler().isPosted = false;
        runReady();
    };
    QMetaObject::invokeMethod(application, turn, Qt::QueuedConnection);
}

void Fiber::cancel()
{
    if (!std::exchange(m_cancelled, true))
        wake();
}

void Fiber::abandon()
{
    // Frames cannot be destroyed while their code runs; `resume` does it once control is back.
    m_abandoned = true;
    if (!m_running)
        destroyCoroutines();
}

std::coroutine_handle<> Fiber::transferTo(std::coroutine_handle<> next) const noexcept
{
    // The root task has no caller, so its end also leads back to `resume`.
    return next && !m_abandoned ? next : std::noop_coroutine();
}

void Fiber::resume()
{
    m_queued = false;
    if (!m_parked)
        return;

    Fiber* const outer = std::exchange(scheduler().current, this);
    m_running = true;
    // Emptied before resuming, because the code that runs may park again and set it anew.
    std::exchange(m_parked, {}).resume();
    m_running = false;
    scheduler().current = outer;

    if (m_abandoned || m_root.done())
        destroyCoroutines();
}

void Fiber::destroyCoroutines()
{
    m_parked = {};
    // Awaited tasks live in the frames of their callers, so destroying the root takes the chain
    // along. `m_root` is emptied first, so that a `wake` from a destructor does nothing.
    if (const auto root = std::exchange(m_root, {}))
        root.destroy();
}

} // namespace Pellmora::Detail
