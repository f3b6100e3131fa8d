/*
 * Picks the calendar event to show and phrases its wait. One pass finds the latest-started event
 * under way and the earliest one still to start, so the input needs no order. An event under way
 * yields just its title, and the defaults of the result say it is happening now.
 */
#include <PellmoraCore/Widgets/Rules/WidgetInputRules.h>

#include <PellmoraFoundation/Literals.h>

namespace Pellmora::WidgetInputRules {

std::optional<WidgetUpcomingEvent> nextEvent(std::span<const Event> events, const QDateTime& now)
{
    const Event* ongoing = nullptr;
    const Event* upcoming = nullptr;
    for (const Event& event : events) {
        // An event that ends exactly at `now` is over.
        if (event.allDay || event.end <= now)
            continue;
        if (event.start <= now && (!ongoing || event.start > ongoing->start))
            ongoing = &event;
        if (event.start > now && (!upcoming || event.start < upcoming->start))
            upcoming = &event;
    }

    if (ongoing && (!upcoming || upcoming->start >= ongoing->end))
        return WidgetUpcomingEvent{.title = ongoing->title};
    if (!upcoming)
        return std::nullopt;
    // Rounding up keeps the wait at 1 or more before the start: 61 seconds give 2 minutes.
    const auto wait = std::chrono::ceil<std::chrono::minutes>(std::chrono::milliseconds(now.msecsTo(upcoming->start)));
    return WidgetUpcomingEvent{upcoming->title, wait.count(), countdown(wait.count())};
}

WidgetUpcomingEvent::Countdown countdown(qint64 minutes)
{
    using Unit = WidgetUpcomingEvent::Countdown::Unit;
    constexpr qint64 hour = 60;
    constexpr qint64 day = 24 * hour;
    if (minutes < hour)
        return {Unit::minutes, minutes};
    // Adding half a unit rounds to the nearest: 89 minutes give 1 hour, 90 give 2.
    if (minutes < day)
        return {Unit::hours, (minutes + hour / 2) / hour};
    return {Unit::days, (minutes + day / 2) / day};
}

std::optional<QString> trackLine(const QString& title, const QString& artist)
{
    if (title.isEmpty())
        return std::nullopt;
    return artist.isEmpty() ? title : QString(title + u" · "_s + artist);
}

} // namespace Pellmora::WidgetInputRules
