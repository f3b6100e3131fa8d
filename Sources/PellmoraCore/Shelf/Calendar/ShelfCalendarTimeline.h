#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

/// The arithmetic of the calendar card's timeline: minutes from now to a start, an event's length, its status, the
/// axis of minutes around now, its marks and ticks, and the event that follows the current one. The present moment
/// always comes from the caller.
namespace Pellmora::ShelfCalendarTimeline {

/// The axis starts this many minutes before now.
constexpr int leadingMinutes = -15;
/// Ticks 0 … 55 span the axis evenly, both ends included.
constexpr int tickCount = 56;

struct Status {
    enum class Kind { startsIn, startingNow, inProgress };
    Kind kind = Kind::startingNow;
    /// Only for `startsIn`.
    qint64 minutes = 0;

    [[nodiscard]] static Status startsIn(qint64 minutes) { return {Kind::startsIn, minutes}; }
    [[nodiscard]] static Status startingNow() { return {}; }
    [[nodiscard]] static Status inProgress() { return {Kind::inProgress, 0}; }

    friend bool operator==(const Status&, const Status&) = default;
};

enum class TickKind { inEvent, mark, plain };

/// A length as the card writes it.
struct Duration {
    qint64 hours = 0;
    qint64 minutes = 0;

    friend bool operator==(const Duration&, const Duration&) = default;
};

struct Axis {
    double lo = leadingMinutes;
    double hi = 45;

    friend bool operator==(const Axis&, const Axis&) = default;
};

/// Whole minutes until a start `seconds` away, rounded away from zero: 30 seconds ahead is 1 minute.
[[nodiscard]] qint64 minutesUntil(double seconds);
/// An event's length in minutes, to the nearest minute and at least 1.
[[nodiscard]] qint64 durationMinutes(double seconds);
[[nodiscard]] Status status(qint64 minutesUntil, qint64 duration);
[[nodiscard]] bool isHappeningNow(qint64 minutesUntil, qint64 duration);
/// From 15 minutes before now to a little after the next start, if it is near, or else the current end.
[[nodiscard]] Axis axis(double currentEnd, std::optional<double> nextStart);
/// The labelled minutes of an axis, on the grid of its start.
[[nodiscard]] std::vector<qint64> axisMarks(double lo, double hi);
[[nodiscard]] TickKind tickKind(int index, double lo, double hi, double eventStart, double eventEnd);
/// Whole hours and the remaining minutes of a length, whichever its sign.
[[nodiscard]] Duration duration(qint64 minutes);

/// The event after `current` today: one that is not `current`, has not ended, and starts no earlier than `current`
/// on the same day as `now` in `zone`. Of equal starts, the first in `events`.
template <typename Event, typename Id, typename Start, typename End>
[[nodiscard]] std::optional<Event> nextEvent(const Event& current, const std::vector<Event>& events,
                                             const QDateTime& now, const QTimeZone& zone, Id id, Start start, End end)
{
    const QDate today = now.toTimeZone(zone).date();
    const QDateTime currentStart = std::invoke(start, current);
    const Event* best = nullptr;
    for (const Event& event : events) {
        const QDateTime eventStart = std::invoke(start, event);
        if (std::invoke(id, event) == std::invoke(id, current) || std::invoke(end, event) <= now
            || eventStart < currentStart || eventStart.toTimeZone(zone).date() != today)
            continue;
        if (best == nullptr || eventStart < std::invoke(start, *best))
            best = &event;
    }
    return best == nullptr ? std::nullopt : std::optional<Event>(*best);
}

} // namespace Pellmora::ShelfCalendarTimeline
