#pragma once

#include <PellmoraFoundation/Tasks/Latch.h>

namespace Pellmora {

/// Carries one result from a callback to the one task that waits for it. Copies share their state, so the callback
/// keeps its own and may outlive the task. The first result counts; later ones are ignored.
template <typename T = void>
class Completion {
public:
    template <typename... Value>
    void resolve(Value&&... value) const
    {
        if (isSettled())
            return;
        if constexpr (!std::is_void_v<T>)
            m_result->value.emplace(std::forward<Value>(value)...);
        m_settled.open();
    }

    void reject(std::exception_ptr error) const
    {
        if (isSettled())
            return;
        m_result->error = std::move(error);
        m_settled.open();
    }

    [[nodiscard]] bool isSettled() const { return m_settled.isOpen(); }

    /// Throws `CancellationError` in a cancelled task.
    Task<T> wait() const { return waitFor(*this); }

private:
    static Task<T> waitFor(Completion completion)
    {
        co_await completion.m_settled.wait();
        co_return completion.m_result->take();
    }

    Latch m_settled;
    std::shared_ptr<Detail::ResultSlot<T>> m_result = std::make_shared<Detail::ResultSlot<T>>();
};

} // namespace Pellmora
