/*
 * Turns deadlines into coroutine waits. Both sleep() and nextTick() work out a deadline and leave
 * the wait to sleepUntil(), which schedules an alarm and suspends on a latch that the alarm opens.
 * SystemClock supplies the steady clock and a timer that runs on Qt's event loop.
 */
#include <PellmoraFoundation/Clock.h>

#include <PellmoraFoundation/Tasks/Latch.h>

#include <QBasicTimer>
#include <QObject>

namespace Pellmora {
namespace {

/// Qt's timers count whole milliseconds in an `int`, so this one re-arms until the deadline has really come.
class DeadlineTimer final : public QObject {
public:
    DeadlineTimer(Instant deadline, std::function<void()> ring)
        : m_deadline(deadline)
        , m_ring(std::move(ring))
    {
        arm();
    }

private:
    [[nodiscard]] Duration remaining() const { return m_deadline - std::chrono::steady_clock::now(); }

    void arm()
    {
        // Rounding up keeps a rest of 0.2 ms from becoming a wait of 0 ms. A deadline in the past
        // gives 0, and a distant one 24 hours, or 86,400,000 ms, which fits an `int`.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::clamp<Duration>(remaining(), 0ms, 24h));
        m_timer.start(static_cast<int>(wait.count()), Qt::PreciseTimer, this);
    }

    void timerEvent(QTimerEvent*) override
    {
        if (remaining() > 0ns) {
            arm();
            return;
        }
        // A QBasicTimer repeats until it is stopped.
        m_timer.stop();
        // The function is moved out of the member first, so it outlives this object while it runs.
        std::exchange(m_ring, {})(); // The call may destroy this timer.
    }

    Instant m_deadline;
    std::function<void()> m_ring;
    QBasicTimer m_timer;
};

} // namespace

Task<> Clock::sleep(Duration duration)
{
    co_await sleepUntil(now() + duration);
}

Task<> Clock::sleepUntil(Instant deadline)
{
    const Latch due;
    // The alarm lives in the coroutine's frame, so a wait that is cancelled withdraws its call on
    // the way out.
    const Alarm alarm = schedule(deadline, [due] { due.open(); });
    co_await due.wait();
}

Task<> Clock::nextTick(Duration interval)
{
    co_await sleepUntil(tickAfter(now(), interval));
}

Instant Clock::tickAfter(Instant instant, Duration interval)
{
    // With an interval of 1 s, 10.3 s gives 10.3 + 1 - 0.3 = 11 s. Exactly 10 s also gives 11 s,
    // never the instant itself. The interval must not be zero.
    return instant + interval - instant.time_since_epoch() % interval;
}

Instant SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

QDateTime SystemClock::wallTime() const
{
    return QDateTime::currentDateTimeUtc();
}

Clock::Alarm SystemClock::schedule(Instant deadline, std::function<void()> ring)
{
    return std::make_shared<DeadlineTimer>(deadline, std::move(ring));
}

} // namespace Pellmora
