#pragma once

#include <PellmoraFoundation/Tasks/Task.h>

/// A coroutine can't wait inside a `catch` block. These turn a failure into a value, for when cleanup must follow it.
namespace Pellmora {

/// What the task threw; null when it succeeded.
inline Task<std::exception_ptr> failureOf(Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        co_return std::current_exception();
    }
    co_return nullptr;
}

/// The reason of what the task threw; nothing when it succeeded.
inline Task<std::optional<QString>> failureReasonOf(Task<> task)
{
    const auto failure = co_await failureOf(std::move(task));
    co_return failure ? std::optional(outcomeReason(failure)) : std::nullopt;
}

} // namespace Pellmora
