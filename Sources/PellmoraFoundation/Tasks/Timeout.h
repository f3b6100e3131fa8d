#pragma once

#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

class TimeoutError : public Error {
public:
    TimeoutError();
};

/// Cancels `task` when `limit` has passed, lets it wind up, and throws `TimeoutError`.
/// A task that ends by itself all the same gives its own result or failure.
Task<> withTimeout(Clock* clock, Duration limit, Task<> task);

template <typename T>
Task<T> withTimeout(Clock* clock, Duration limit, Task<T> task)
{
    std::optional<T> result;
    const auto keepResult = [&]() -> Task<> { result.emplace(co_await std::move(task)); };
    co_await withTimeout(clock, limit, keepResult());
    co_return std::move(*result);
}

} // namespace Pellmora
