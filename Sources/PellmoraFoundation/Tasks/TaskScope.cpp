/*
 * Runs coroutines under an owner that can cancel or destroy them. A start wraps the task in a
 * supervising coroutine that opens a latch once the task has ended, and handles read that latch to
 * tell a running task from an ended one. Scope and handles share ownership of the task's record,
 * so a handle still answers after its scope has gone.
 */
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QLoggingCategory>

namespace Pellmora {

struct Detail::StartedTask : Fiber {
    Latch ended;
};

namespace {

Q_LOGGING_CATEGORY(tasksLog, "pellmora.tasks")

Task<> supervise(Task<> task, Latch ended)
{
    try {
        co_await std::move(task);
    } catch (const CancellationError&) {
        // The ordinary end of a cancelled task.
    } catch (...) {
        qCCritical(tasksLog).noquote() << "A task failed and nothing handled it:"
                                       << outcomeReason(std::current_exception());
    }
    // Reached after success, cancellation and failure alike, so whoever waits in `finished()` is
    // woken in each case.
    ended.open();
}

Task<> call(std::move_only_function<Task<>()> body)
{
    // This coroutine's frame holds `body`, so the lambda's captures outlive its suspensions.
    co_await body();
}

Task<> nothing()
{
    co_return;
}

} // namespace

TaskHandle::TaskHandle(std::shared_ptr<Detail::StartedTask> task)
    : m_task(std::move(task))
{
}

TaskHandle& TaskHandle::operator=(TaskHandle&& other) noexcept
{
    // Without this test, assigning a handle to itself would cancel the task it is meant to keep.
    if (this != &other) {
        cancel();
        m_task = std::move(other.m_task);
    }
    return *this;
}

void TaskHandle::cancel() const
{
    if (isRunning())
        m_task->cancel();
}

bool TaskHandle::isRunning() const
{
    return m_task && !m_task->ended.isOpen();
}

bool TaskHandle::isCancelled() const
{
    return m_task && m_task->isCancelled();
}

Task<> TaskHandle::finished() const
{
    // An empty handle gives a task that completes without waiting.
    return m_task ? m_task->ended.wait() : nothing();
}

TaskScope::~TaskScope()
{
    // The destructors of a task's locals may start further tasks.
    while (!m_tasks.empty()) {
        // Taken off the list first, because a start from a local's destructor appends to that same
        // list.
        const auto task = std::move(m_tasks.back());
        m_tasks.pop_back();
        task->abandon();
        // An abandoned supervisor does not get as far as opening the latch, so its waiters are let
        // go here.
        task->ended.open();
    }
}

TaskHandle TaskScope::start(Task<> task)
{
    // Sweeping only before the list would grow keeps a start at constant cost.
    if (m_tasks.size() == m_tasks.capacity())
        std::erase_if(m_tasks, [](const auto& earlier) { return earlier->ended.isOpen(); });

    const auto started = m_tasks.emplace_back(std::make_shared<Detail::StartedTask>());
    started->start(supervise(std::move(task), started->ended).release());
    return TaskHandle(started);
}

TaskHandle TaskScope::start(std::move_only_function<Task<>()> body)
{
    return start(call(std::move(body)));
}

void TaskScope::cancelAll() const
{
    // The temporary handle brings the check that skips ended tasks, and dropping it cancels
    // nothing.
    for (const auto& task : m_tasks)
        TaskHandle(task).cancel();
}

} // namespace Pellmora
