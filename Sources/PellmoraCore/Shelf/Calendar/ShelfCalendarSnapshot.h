#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>

#include <QDateTime>
#include <QUrl>

#include <optional>
#include <vector>

namespace Pellmora {

enum class ShelfCalendarAuthorization { notDetermined, authorized, denied, restricted, unavailable };

/// Why a snapshot carries no calendar data.
enum class ShelfCalendarFailure { permissionRequired, accessDenied, restricted, readFailed, unavailable };

struct ShelfCalendar {
    QString identifier{};
    QString title{};
    AppearanceColor color{};

    bool operator==(const ShelfCalendar&) const = default;
};

/// One occurrence of an event.
struct ShelfCalendarEvent {
    QString id{};
    QString title{};
    QDateTime start{};
    QDateTime end{};
    bool allDay = false;
    QString calendarID{};
    AppearanceColor color{};
    std::optional<QUrl> meetingURL{};

    bool operator==(const ShelfCalendarEvent&) const = default;
};

/// What the calendar service knows at one moment. Both lists are empty until a read has succeeded.
struct ShelfCalendarSnapshot {
    ShelfCalendarAuthorization authorization = ShelfCalendarAuthorization::notDetermined;
    std::optional<ShelfCalendarFailure> failure{};
    /// All of them, whichever are selected.
    std::vector<ShelfCalendar> calendars{};
    /// Those that have not ended, ordered by start.
    std::vector<ShelfCalendarEvent> events{};
    bool hasLoaded = false;

    bool operator==(const ShelfCalendarSnapshot&) const = default;
};

} // namespace Pellmora
