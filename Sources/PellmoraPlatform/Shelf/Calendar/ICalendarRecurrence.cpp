/*
 * Expands a recurrence rule into clock readings with libical's iterator, under a fixed bound on
 * the work. `timesPerDay` estimates how densely the rule falls, and `readings` uses that to turn
 * down costly rules before it creates an iterator. Times cross into libical without a zone:
 * `floating` copies the UTC fields out, and each result is put back together as UTC.
 */
#include <PellmoraPlatform/Shelf/Calendar/ICalendarRecurrence.h>

#include <libical/ical.h>

namespace Pellmora::ICalendarRecurrence {
namespace {

/// Enough for an hourly event of thirty years' standing.
constexpr qint64 mostSteps = 300'000;
constexpr qint64 mostTimesPerDay = 24 * 12;

qint64 choices(std::span<const short> values)
{
    return std::max<qint64>(1, std::ranges::find(values, ICAL_RECURRENCE_ARRAY_MAX) - values.begin());
}

icaltimetype floating(const QDateTime& reading)
{
    const QDateTime utc = reading.toUTC();
    icaltimetype time = icaltime_null_time();
    utc.date().getDate(&time.year, &time.month, &time.day);
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    return time;
}

} // namespace

qint64 timesPerDay(const icalrecurrencetype& rule)
{
    const auto each = [&](icalrecurrencetype_frequency unit, qint64 all, std::span<const short> chosen) {
        return rule.freq <= unit ? all : choices(chosen);
    };
    const qint64 times = each(ICAL_HOURLY_RECURRENCE, 24, rule.by_hour)
                         * each(ICAL_MINUTELY_RECURRENCE, 60, rule.by_minute)
                         * each(ICAL_SECONDLY_RECURRENCE, 60, rule.by_second);
    // Every 2 hours at minutes 0 and 30 gives 24 * 2 * 1 = 48, halved by the interval to 24. From
    // daily rules up, the interval skips whole days or more, so it doesn't thin out a single day.
    return rule.freq < ICAL_DAILY_RECURRENCE ? std::max<qint64>(1, times / std::max<short>(1, rule.interval)) : times;
}

QList<QDateTime> readings(icalrecurrencetype rule, const QDateTime& first, const Span& span)
{
    const qint64 times = timesPerDay(rule);
    const bool endedLongAgo = !icaltime_is_null_time(rule.until) && rule.until.year < span.from.date().year() - 1;
    if (rule.freq == ICAL_NO_RECURRENCE || endedLongAgo || times > mostTimesPerDay
        || (times > 1 && times * first.daysTo(span.through) > mostSteps))
        return {};

    // Only a last moment stops libical's search for a date that never comes, and it takes that or a count, not both.
    const qint64 count = rule.count > 0 ? rule.count : mostSteps;
    rule.count = 0;
    rule.until = floating(span.through);
    const std::unique_ptr<icalrecur_iterator, decltype(&icalrecur_iterator_free)> iterator(
        icalrecur_iterator_new(rule, floating(first)), icalrecur_iterator_free);

    QList<QDateTime> found;
    // Steps are counted from `first`, so readings before the span use up the count too: a count of
    // 10 with 8 readings before `span.from` leaves at most 2.
    for (qint64 step = 0; iterator && step < std::min(count, mostSteps); ++step) {
        const icaltimetype next = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(next))
            break;
        const QDateTime reading({next.year, next.month, next.day}, {next.hour, next.minute, next.second}, Qt::UTC);
        if (reading >= span.from)
            found << reading;
    }
    return found;
}

} // namespace Pellmora::ICalendarRecurrence
