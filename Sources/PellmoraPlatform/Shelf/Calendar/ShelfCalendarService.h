#pragma once

#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarBackend.h>

namespace Pellmora {

/// Publishes the user's calendars and the events of the coming week. While it is started it reads the store, off the
/// main thread, every minute and after every change. A problem is a snapshot with a failure; nothing throws.
class ShelfCalendarService {
public:
    /// Called once for each new snapshot.
    using OnChange = Hook<void(const ShelfCalendarSnapshot&)>;

    ShelfCalendarService(std::unique_ptr<ShelfCalendarBackend> backend, Clock& clock, OnChange onChange);

    [[nodiscard]] const ShelfCalendarSnapshot& snapshot() const { return m_snapshot; }
    [[nodiscard]] ShelfCalendarAuthorization currentAuthorization() const { return m_backend->authorizationStatus(); }

    /// Starts, or changes the selection. No identifiers means every calendar.
    void start(const QStringList& calendarIdentifiers);
    /// The last snapshot stays.
    void stop();
    /// Any number of requests during a read lead to one more read.
    void refresh();
    void requestAccess();
    void setSelectedCalendarIdentifiers(const QStringList& calendarIdentifiers);

private:
    Task<> refreshRegularly();
    Task<> readWhileWanted();
    Task<> askForAccess(quint64 generation);
    void publish(ShelfCalendarSnapshot snapshot);

    std::unique_ptr<ShelfCalendarBackend> m_backend;
    Clock& m_clock;
    OnChange m_onChange;
    ShelfCalendarSnapshot m_snapshot;
    ShelfCalendarSelection m_selection;
    bool m_started = false;
    bool m_readWanted = false;
    /// Moves on at every start and stop, so that late answers can be told from current ones.
    quint64 m_generation = 0;
    SerialWorker m_reader; ///< After the backend, which it may be using until it is destroyed.
    TaskHandle m_timer;
    TaskHandle m_reading;
    TaskScope m_tasks;
};

} // namespace Pellmora
