#pragma once

#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>
#include <Support/Foundation/Printers.h>

/// Lets a test, which is not a coroutine, wait for tasks and events.
namespace Pellmora::Testing {

/// Runs every task that can go on without time passing, and delivers posted events.
void settle();

/// Turns the event loop, in real time, until the condition holds. The limit only ends a test that has failed.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, Duration limit = 30s);

/// A task that a test has started, in order to act while it runs.
template <typename T = void>
class Running {
public:
    explicit Running(Task<T> task)
        : m_handle(m_scope.start(keepResult(std::move(task))))
    {
        settle();
    }

    void cancel() const { m_handle.cancel(); }
    [[nodiscard]] bool isFinished() const { return !m_handle.isRunning(); }

    /// Waits for the end in real time, then gives what the task returned or throws what it threw.
    T result()
    {
        if (!eventually([this] { return isFinished(); }, 120s))
            throw std::logic_error("The task never finished.");
        return m_result.take();
    }

private:
    Task<> keepResult(Task<T> task)
    {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                m_result.return_value(co_await std::move(task));
        } catch (...) {
            m_result.error = std::current_exception();
        }
    }

    Detail::ResultSlot<T> m_result;
    TaskScope m_scope;
    TaskHandle m_handle;
};

/// Runs a task to its end in real time. With a manual clock, use `ManualClock::run`.
template <typename T>
T await(Task<T> task)
{
    return Running<T>(std::move(task)).result();
}

} // namespace Pellmora::Testing
