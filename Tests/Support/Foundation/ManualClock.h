#pragma once

#include <PellmoraFoundation/Clock.h>
#include <Support/Foundation/Await.h>

#include <map>

namespace Pellmora::Testing {

/// A clock that moves only when the test says so.
class ManualClock final : public Clock {
public:
    [[nodiscard]] Instant now() const override { return m_now; }
    [[nodiscard]] QDateTime wallTime() const override;
    [[nodiscard]] Alarm schedule(Instant deadline, std::function<void()> ring) override;

    /// Lets time pass. Each alarm rings at its own moment, and the tasks settle after each.
    void advance(Duration duration);

    /// Lets the tasks settle, then jumps to the next alarm. False if there is none.
    bool advanceToNextAlarm();

    /// Sets the wall time without touching the monotonic time, as a person or a suspend would.
    void setWallTime(const QDateTime& time);

    [[nodiscard]] int pendingAlarms() const;

    /// Runs a task to its end and gives its result, skipping over all of its sleeps.
    template <typename T>
    T run(Task<T> task)
    {
        Running<T> running(std::move(task));
        while (settle(), !running.isFinished() && advanceToNextAlarm()) {}
        return running.result();
    }

private:
    bool ringNextAlarm(Instant latest);

    Instant m_now{1000h};
    Instant m_wallSetAt = m_now;
    QDateTime m_wallTime{QDate(2026, 1, 5), QTime(12, 0), Qt::UTC};
    std::multimap<Instant, std::weak_ptr<std::function<void()>>> m_alarms;
};

} // namespace Pellmora::Testing
