#pragma once

#include <PellmoraPlatform/Shelf/Calendar/CalendarFolders.h>
#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarBackend.h>

namespace Pellmora {

class Clock;

/// The calendar store as ".ics" files. They are the user's own, so there is no permission to ask for, and a file that
/// is damaged hides no other.
class ICalShelfCalendarBackend final : public ShelfCalendarBackend {
public:
    explicit ICalShelfCalendarBackend(Clock& clock, CalendarFolders folders = CalendarFolders::standard());
    ~ICalShelfCalendarBackend() override;

    [[nodiscard]] ShelfCalendarAuthorization authorizationStatus() const override;
    Task<ShelfCalendarAuthorization> requestAccess() override;
    [[nodiscard]] std::vector<ShelfCalendar> calendars() const override;
    [[nodiscard]] std::vector<ShelfCalendarEvent> events(const QDateTime& from, const QDateTime& through,
                                                         const ShelfCalendarSelection& selection) const override;
    void startObservingChanges(std::function<void()> handler) override;
    void stopObservingChanges() override;

private:
    class Observer;

    Clock& m_clock;
    const CalendarFolders m_folders;
    std::unique_ptr<Observer> m_observer;
};

} // namespace Pellmora
