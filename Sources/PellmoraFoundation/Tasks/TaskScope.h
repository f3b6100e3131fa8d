#pragma once

#include <PellmoraFoundation/Tasks/Latch.h>

#include <functional>
#include <vector>

namespace Pellmora {

namespace Detail {
struct StartedTask;
}

/// Refers to a started task. Assigning to a handle cancels the task that it referred to; dropping one does not.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<Detail::StartedTask> task);
    TaskHandle(TaskHandle&&) noexcept = default;
    TaskHandle& operator=(TaskHandle&& other) noexcept;

    /// Asks the task to stop: its waits throw `CancellationError` from now on.
    void cancel() const;

    /// Lets go of the task without cancelling it.
    void release() { m_task.reset(); }

    /// True from the start until the task has ended.
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool isCancelled() const;

    /// Waits until the task has ended, however it ends, even if the handle is replaced meanwhile.
    /// Throws only when the *waiting* task is cancelled.
    Task<> finished() const;

private:
    std::shared_ptr<Detail::StartedTask> m_task;
};

/// Owns running tasks. Destroying the scope destroys them where they wait, without resuming them.
///
/// Declare it as the last member, so that the tasks go before anything they use. A task that destroys its own scope
/// runs on until its coroutine next suspends or returns and, like any function, must leave `this` alone meanwhile.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    /// The task begins on the next turn of the event loop, even if it is cancelled before that; tasks begin in the
    /// order of starting. A failure that escapes from it is logged.
    TaskHandle start(Task<> task);

    /// Starts a coroutine lambda and keeps its captures alive for as long as it runs.
    TaskHandle start(std::move_only_function<Task<>()> body);

    void cancelAll() const;

private:
    std::vector<std::shared_ptr<Detail::StartedTask>> m_tasks;
};

} // namespace Pellmora
