#pragma once

#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QLocale>

namespace Pellmora {

class Clock;

/// The day and the time at the right end of the bar. It wakes once a minute.
class ClockItem {
public:
    ClockItem(MenuBar& bar, Clock& clock);

    void setLocale(const QLocale& locale);
    /// Shows the time now. The wait for the next minute does not count the time that the machine slept.
    void restart();

private:
    Task<> tick();
    void show(const QDateTime& time);

    Clock& m_clock;
    QLocale m_locale;
    std::unique_ptr<StatusItem> m_item;
    TaskScope m_tasks;
    TaskHandle m_ticking;
};

} // namespace Pellmora
