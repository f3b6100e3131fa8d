#pragma once

#include <PellmoraFoundation/Clock.h>

#include <QDateTime>
#include <QObject>

#include <utility>

namespace Pellmora {

class WallClockWatcher;

/// The shelf's reading of the wall clock. It is read at every tick of the shelf, but its minute is announced only when
/// it changes, and at once when the clock is set or the time zone changes, so that views redraw once a minute.
class ShelfMinuteClock final : public QObject {
    Q_OBJECT

public:
    /// Without a watcher, a set clock is noticed at the next reading.
    ShelfMinuteClock(const Clock& clock, WallClockWatcher* watcher);

    /// Reads the wall clock; whether its local minute differs from that of the last reading.
    bool read();

    [[nodiscard]] const QDateTime& now() const { return m_now; }

Q_SIGNALS:
    void minuteChanged();

private:
    const Clock& m_clock;
    QDateTime m_now;
    std::pair<QDate, QTime> m_minute;
};

} // namespace Pellmora
