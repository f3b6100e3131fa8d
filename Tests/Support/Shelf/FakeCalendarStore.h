/*
 * Plays a calendar backend with access granted and nothing in it. Requests for access and the
 * start and stop of observing are written to a Record through a reference, so a test can read them
 * while the store belongs to the code under test.
 */
#pragma once

#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarBackend.h>

namespace Pellmora::Testing {

/// A calendar store without calendars, which tells whether anyone follows its changes.
class FakeCalendarStore final : public ShelfCalendarBackend {
public:
    struct Record {
        bool observing = false;
        int accessRequests = 0;
    };

    /// The record outlives the store, which its owner takes.
    explicit FakeCalendarStore(Record& record)
        : m_record(record)
    {
    }

    [[nodiscard]] ShelfCalendarAuthorization authorizationStatus() const override
    {
        return ShelfCalendarAuthorization::authorized;
    }

    Task<ShelfCalendarAuthorization> requestAccess() override
    {
        // Access is authorized before any request, so a request shows only in this count.
        ++m_record.accessRequests;
        co_return ShelfCalendarAuthorization::authorized;
    }

    [[nodiscard]] std::vector<ShelfCalendar> calendars() const override { return {}; }

    [[nodiscard]] std::vector<ShelfCalendarEvent> events(const QDateTime&, const QDateTime&,
                                                         const ShelfCalendarSelection&) const override
    {
        return {};
    }

    // The callback is dropped, so this store never announces a change.
    void startObservingChanges(std::function<void()>) override { m_record.observing = true; }
    void stopObservingChanges() override { m_record.observing = false; }

private:
    Record& m_record;
};

} // namespace Pellmora::Testing
