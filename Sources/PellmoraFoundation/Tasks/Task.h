#pragma once

#include <PellmoraFoundation/Error.h>
#include <PellmoraFoundation/Tasks/Fiber.h>

#include <optional>
#include <utility>

namespace Pellmora {

/// Thrown by a wait whose task was cancelled. It ends a started task silently.
class CancellationError : public Error {
public:
    CancellationError();
};

namespace Detail {

/// A value or an exception on its way from one task to another.
template <typename T>
struct ResultSlot {
    std::optional<T> value;
    std::exception_ptr error;

    void return_value(T result) { value.emplace(std::move(result)); }

    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct ResultSlot<void> {
    std::exception_ptr error;

    static void return_void() noexcept {}

    void take() const
    {
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace Detail

/// A coroutine on the main thread. It does nothing until it is awaited, or started by a `TaskScope`.
///
/// An awaited task runs as part of its caller and is cancelled with it. Take parameters by value: the caller's
/// temporaries may be gone by the time the task runs.
template <typename T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        static std::coroutine_handle<> await_suspend(Handle self) noexcept
        {
            return Detail::Fiber::current()->transferTo(self.promise().caller);
        }
    };

    struct promise_type : Detail::ResultSlot<T> {
        std::coroutine_handle<> caller;

        Task get_return_object() noexcept { return Task(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() noexcept { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() noexcept { this->error = std::current_exception(); }
    };

    struct Awaiter : std::suspend_always {
        Handle callee;

        std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept
        {
            callee.promise().caller = caller;
            return Detail::Fiber::current()->transferTo(callee);
        }
        T await_resume() const { return callee.promise().take(); }
    };

    Task(Task&& other) noexcept
        : m_handle(other.release())
    {
    }
    Task& operator=(Task other) noexcept
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    Awaiter operator co_await() && noexcept { return {{}, m_handle}; }

    /// Hands the coroutine to whoever will run and destroy it.
    [[nodiscard]] Handle release() noexcept { return std::exchange(m_handle, {}); }

private:
    explicit Task(Handle handle) noexcept
        : m_handle(handle)
    {
    }

    Handle m_handle;
};

/// Questions about the running task. Outside a task, and under `shielded`, nothing is cancelled.
namespace ThisTask {

[[nodiscard]] bool isCancelled() noexcept;
void throwIfCancelled();

/// Lets the event loop turn once.
Task<> yield();

} // namespace ThisTask

/// Runs `task` to its end as if its caller had not been cancelled: for cleanup that must finish.
template <typename T>
Task<T> shielded(Task<T> task)
{
    struct Shield {
        Detail::Fiber& fiber;
        ~Shield() { fiber.lowerShield(); }
    } const shield{*Detail::Fiber::current()};
    shield.fiber.raiseShield();
    co_return co_await std::move(task);
}

} // namespace Pellmora
