#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>

#include <span>

namespace Pellmora {

struct WidgetUpcomingEvent {
    struct Countdown {
        enum class Unit { happeningNow, minutes, hours, days };

        Unit unit = Unit::happeningNow;
        qint64 count = 0;

        bool operator==(const Countdown&) const = default;
    };

    QString title;
    /// Rounded up; 0 for an event under way.
    qint64 minutesUntil = 0;
    Countdown countdown{};

    bool operator==(const WidgetUpcomingEvent&) const = default;
};

/// What the next-event and now-playing nodes make of their readings.
namespace WidgetInputRules {

using Event = ShelfCalendarEvent;

/// The event under way, unless another starts before it ends; else the next to start. All-day events never count.
[[nodiscard]] std::optional<WidgetUpcomingEvent> nextEvent(std::span<const Event> events, const QDateTime& now);
[[nodiscard]] WidgetUpcomingEvent::Countdown countdown(qint64 minutes);
/// None without a title.
[[nodiscard]] std::optional<QString> trackLine(const QString& title, const QString& artist);

} // namespace WidgetInputRules

} // namespace Pellmora
