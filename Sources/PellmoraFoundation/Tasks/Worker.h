#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

#include <functional>

class QThreadPool;

/// Blocking work off the main thread: values in, values out.
///
/// Work cannot be interrupted, so a cancelled task still waits for it and gets its result. If the task's owner is
/// destroyed, the work runs to its end and the result is dropped; it must therefore capture nothing by reference.
namespace Pellmora {

namespace Detail {

/// Runs `work` in the pool, and rethrows here what it throws there.
Task<> runInPool(QThreadPool* pool, std::move_only_function<void()> work);
[[nodiscard]] QThreadPool* sharedPool();

template <typename Work, typename Result = std::invoke_result_t<Work&>>
Task<Result> resultFromPool(QThreadPool* pool, Work work)
{
    if constexpr (std::is_void_v<Result>) {
        co_await runInPool(pool, std::move(work));
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await runInPool(pool, [result, work = std::move(work)]() mutable { result->emplace(work()); });
        co_return std::move(**result);
    }
}

} // namespace Detail

template <typename Work>
auto onWorker(Work work)
{
    return Detail::resultFromPool(Detail::sharedPool(), std::move(work));
}

/// Runs work one piece at a time, in the order awaited. Its destructor waits for what was handed over.
class SerialWorker {
public:
    SerialWorker();
    ~SerialWorker();

    template <typename Work>
    auto run(Work work)
    {
        return Detail::resultFromPool(m_pool.get(), std::move(work));
    }

private:
    std::unique_ptr<QThreadPool> m_pool;
};

} // namespace Pellmora
