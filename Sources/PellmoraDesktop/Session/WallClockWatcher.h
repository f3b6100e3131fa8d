#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QTimeZone>

namespace Pellmora {

/// Tells, for as long as it lives, when the local date and time stop being what a running timer would predict.
class WallClockWatcher : public QObject {
    Q_OBJECT

public:
    WallClockWatcher();
    ~WallClockWatcher() override;

Q_SIGNALS:
    /// The system clock was set, the time zone changed or a new day began.
    void changed();

private:
    void armForMidnight();
    void checkZone();
    void report();

    int m_timer;
    QSocketNotifier m_timerNotifier;
    QFileSystemWatcher m_zoneWatcher;
    QTimeZone m_zone = QTimeZone::systemTimeZone();
};

} // namespace Pellmora
