#pragma once

#include <PellmoraFoundation/Tasks/Task.h>
#include <PellmoraFoundation/Time.h>

#include <QDateTime>

#include <functional>

namespace Pellmora {

/// The source of all time. No wait ends early, and a cancelled one throws `CancellationError`.
class Clock {
public:
    /// Keeps a scheduled call pending; dropping it withdraws the call.
    using Alarm = std::shared_ptr<void>;

    virtual ~Clock() = default;

    [[nodiscard]] virtual Instant now() const = 0;
    [[nodiscard]] virtual QDateTime wallTime() const = 0;

    /// Calls `ring` once, at `deadline` or later, and never from inside this call.
    [[nodiscard]] virtual Alarm schedule(Instant deadline, std::function<void()> ring) = 0;

    Task<> sleep(Duration duration);
    Task<> sleepUntil(Instant deadline);

    /// Sleeps until the clock next reads a whole multiple of `interval`, so that periodic loops share their wake-ups.
    Task<> nextTick(Duration interval);
    /// The first whole multiple of `interval` after `instant`: the schedule that every periodic wait keeps.
    [[nodiscard]] static Instant tickAfter(Instant instant, Duration interval);
};

/// The machine's clocks, with timers on Qt's event loop.
class SystemClock final : public Clock {
public:
    [[nodiscard]] Instant now() const override;
    [[nodiscard]] QDateTime wallTime() const override;
    [[nodiscard]] Alarm schedule(Instant deadline, std::function<void()> ring) override;
};

} // namespace Pellmora
