#include <PellmoraDesktop/Session/WallClockWatcher.h>

#include <sys/timerfd.h>
#include <unistd.h>

namespace Pellmora {

using namespace Qt::StringLiterals;

WallClockWatcher::WallClockWatcher()
    : m_timer(timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK))
    , m_timerNotifier(m_timer, QSocketNotifier::Read)
    // The zone is the link /etc/localtime. A change replaces the link, which only its folder notices.
    , m_zoneWatcher({u"/etc"_s})
{
    connect(&m_timerNotifier, &QSocketNotifier::activated, this, &WallClockWatcher::report);
    connect(&m_zoneWatcher, &QFileSystemWatcher::directoryChanged, this, &WallClockWatcher::checkZone);
    armForMidnight();
}

WallClockWatcher::~WallClockWatcher()
{
    m_timerNotifier.setEnabled(false);
    close(m_timer);
}

void WallClockWatcher::armForMidnight()
{
    const QDate tomorrow = QDateTime::currentDateTimeUtc().toTimeZone(m_zone).date().addDays(1);
    const itimerspec midnight{.it_interval = {}, .it_value = {tomorrow.startOfDay(m_zone).toSecsSinceEpoch(), 0}};
    // Setting the clock ends such a timer early. Arming it again also clears what it had to report.
    timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &midnight, nullptr);
}

void WallClockWatcher::checkZone()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (std::exchange(m_zone, zone) != zone)
        report();
}

void WallClockWatcher::report()
{
    armForMidnight();
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_WallClockWatcher.cpp"
