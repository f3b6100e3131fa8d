#pragma once

#include <coroutine>
#include <memory>

namespace Pellmora::Detail {

/// One started task together with the chain of tasks it is awaiting: the unit that is scheduled and cancelled.
///
/// A fiber suspends in one way only, by parking, and is resumed only from the event loop. Whoever parks tests its
/// condition again after every wake-up, so a wake-up too many is harmless.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    /// The fiber whose code is running, if any.
    [[nodiscard]] static Fiber* current() noexcept;

    /// Resumes every fiber that is ready, and those that become ready meanwhile. Only tests need to.
    static void runUntilIdle();

    /// Takes over a coroutine that has not begun, and schedules it.
    void start(std::coroutine_handle<> root);
    void park(std::coroutine_handle<> leaf) noexcept { m_parked = leaf; }
    void wake();
    void cancel();

    /// Destroys the coroutines without resuming them; if they are running, as soon as they give way.
    void abandon();

    /// Where control goes when one task of the chain hands over to another: nowhere, once abandoned.
    [[nodiscard]] std::coroutine_handle<> transferTo(std::coroutine_handle<> next) const noexcept;

    [[nodiscard]] bool isCancelled() const noexcept { return m_cancelled; }
    [[nodiscard]] bool isShielded() const noexcept { return m_shields > 0; }
    void raiseShield() noexcept { ++m_shields; }
    void lowerShield() noexcept { --m_shields; }

private:
    static void runReady();
    void resume();
    void destroyCoroutines();

    std::coroutine_handle<> m_root;
    std::coroutine_handle<> m_parked;
    int m_shields = 0;
    bool m_queued = false;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_abandoned = false;
};

/// Suspends the running fiber until something wakes it.
struct Park : std::suspend_always {
    static void await_suspend(std::coroutine_handle<> leaf) noexcept { Fiber::current()->park(leaf); }
};

} // namespace Pellmora::Detail
