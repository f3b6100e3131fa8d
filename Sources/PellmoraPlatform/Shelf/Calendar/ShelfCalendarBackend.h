#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraFoundation/Tasks/Task.h>

#include <QSet>

#include <functional>

namespace Pellmora {

/// The identifiers of the calendars to read. None means every calendar.
using ShelfCalendarSelection = std::optional<QSet<QString>>;

/// The store of the user's calendars.
class ShelfCalendarBackend {
public:
    virtual ~ShelfCalendarBackend() = default;

    /// Cheap, and for any thread.
    [[nodiscard]] virtual ShelfCalendarAuthorization authorizationStatus() const = 0;
    /// Gives the permission that holds after the user's answer.
    virtual Task<ShelfCalendarAuthorization> requestAccess() = 0;

    /// The two reads block, so they run on a worker. They throw an `Error` when the store can't be read.
    [[nodiscard]] virtual std::vector<ShelfCalendar> calendars() const = 0;
    [[nodiscard]] virtual std::vector<ShelfCalendarEvent> events(const QDateTime& from, const QDateTime& through,
                                                                 const ShelfCalendarSelection& selection) const = 0;

    /// The handler is called on the main thread.
    virtual void startObservingChanges(std::function<void()> handler) = 0;
    virtual void stopObservingChanges() = 0;
};

} // namespace Pellmora
