/*
 * Checks the arithmetic behind a calendar timeline: minutes to and within an event, the span of
 * the axis, its marks and ticks, and the choice of the next event. Apart from that last choice,
 * the functions work on plain numbers, with minutes counted from now as zero and the past
 * negative. The tables therefore press on rounding, limits and values that are not finite.
 */
#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Calendar/ShelfCalendarTimeline.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

#include <limits>

namespace Pellmora {
namespace {

namespace Timeline = ShelfCalendarTimeline;
using Status = Timeline::Status;
using Tick = Timeline::TickKind;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(ShelfCalendarTimeline, CountsMinutesAwayFromNow)
{
    // Any started minute counts in full, away from zero: 60.5 seconds give 2 and −90 give −2.
    // Values that are not finite become 0, and huge ones stop at a billion either way, which keeps
    // the conversion to an integer in range.
    const std::pair<double, qint64> until[] = {{0, 0},
                                               {1, 1},
                                               {30, 1},
                                               {60, 1},
                                               {60.5, 2},
                                               {61, 2},
                                               {-1, -1},
                                               {-90, -2},
                                               {infinity, 0},
                                               {nan, 0},
                                               {1e300, 1'000'000'000},
                                               {-1e300, -1'000'000'000}};
    for (const auto& [seconds, minutes] : until)
        EXPECT_EQ(Timeline::minutesUntil(seconds), minutes) << seconds;

    // Lengths round to the nearest minute instead, so 89 seconds give 1 and 90 give 2, and they
    // never drop below 1, even for negative or NaN input.
    const std::pair<double, qint64> lengths[] = {
        {0, 1}, {89, 1}, {90, 2}, {3600, 60}, {nan, 1}, {-600, 1}, {1e300, 1'000'000'000}};
    for (const auto& [seconds, minutes] : lengths)
        EXPECT_EQ(Timeline::durationMinutes(seconds), minutes) << seconds;
}

TEST(ShelfCalendarTimeline, TellsWhetherAnEventIsComingOrUnderWay)
{
    // The start is inclusive and the end exclusive: a 30 minute event is under way from 0 to −29
    // and no longer at −30.
    const struct {
        qint64 until, duration;
        Status status;
        bool now;
    } cases[] = {
        {5, 30, Status::startsIn(5), false},   {2, 30, Status::startsIn(2), false},
        {1, 30, Status::startingNow(), false}, {0, 30, Status::inProgress(), true},
        {-29, 30, Status::inProgress(), true}, {-30, 30, Status::startingNow(), false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Timeline::status(row.until, row.duration), row.status) << row.until;
        EXPECT_EQ(Timeline::isHappeningNow(row.until, row.duration), row.now) << row.until;
    }
}

TEST(ShelfCalendarTimeline, SpansTheAxisAndMarksItOnTheGridOfItsStart)
{
    // The axis ends 15 past the last time it shows, held between 45 and 120: a next start at 50
    // gives 65, one at 110 would give 125 and is cut to 120. A next start at 121 is too far off to
    // count, so 20 + 15 = 35 is raised to 45.
    const struct {
        double currentEnd;
        std::optional<double> nextStart;
        double hi;
    } axes[] = {{20, 50, 65},
                {20, 130, 45},
                {20, 110, 120},
                {100, std::nullopt, 115},
                {500, std::nullopt, 120},
                {-40, std::nullopt, 45},
                {20, 121, 45}};
    for (const auto& row : axes)
        EXPECT_EQ(Timeline::axis(row.currentEnd, row.nextStart), (Timeline::Axis{-15, row.hi})) << row.currentEnd;

    // Marks count from the rounded start, not from zero, so −14.5 begins at −15 and −100 reaches
    // −55 in steps of 15. Those far from now are dropped: −70 and 75 are missing where −55 and 60
    // stay. An axis reaching 90 steps by 30. A reversed or non-finite range has no marks, except
    // that a huge finite start is limited first.
    const struct {
        double lo, hi;
        std::vector<qint64> marks;
    } marks[] = {
        {-15, 60, {-15, 0, 15, 30, 45, 60}},
        {-15, 75, {-15, 0, 15, 30, 45, 60}},
        {-15, 90, {-15, 15, 45}},
        {-15, 57.5, {-15, 0, 15, 30, 45}},
        {-100, 50, {-55, -40, -25, -10, 5, 20, 35, 50}},
        {-14.5, 30, {-15, 0, 15, 30}},
        {10, 5, {}},
        {nan, 60, {}},
        {-15, infinity, {}},
        {70, 80, {}},
        // The grid of the lowest start that counts, −1,000,000,000.
        {-1e300, 60, {-55, -40, -25, -10, 5, 20, 35, 50}},
    };
    for (const auto& row : marks)
        EXPECT_EQ(Timeline::axisMarks(row.lo, row.hi), row.marks) << row.lo << " … " << row.hi;
}

TEST(ShelfCalendarTimeline, KindsTicksByEventAndMark)
{
    // Index 0 is −15 and index 55 is 60, so a tick is 75 / 55 minutes wide and every eleventh one
    // falls on a mark. Index 11 is minute 0, a mark unless the event covers it, since the event
    // wins. Index 12 is about 1.36, just outside an event from 0 to 1.
    const struct {
        int index;
        double eventStart, eventEnd;
        Tick kind;
    } cases[] = {
        {0, 100, 200, Tick::mark},  {0, -20, -10, Tick::inEvent}, {1, 100, 200, Tick::plain},
        {11, 100, 200, Tick::mark}, {11, 0, 30, Tick::inEvent},   {12, 0, 1, Tick::plain},
        {55, 100, 200, Tick::mark}, {55, 59, 60, Tick::inEvent},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Timeline::tickKind(row.index, -15, 60, row.eventStart, row.eventEnd), row.kind) << row.index;

    // The sign is dropped before the split, so −90 gives 1 hour 30 just as 90 does.
    const std::pair<qint64, Timeline::Duration> lengths[] = {
        {45, {0, 45}}, {0, {0, 0}}, {60, {1, 0}}, {90, {1, 30}}, {-90, {1, 30}}, {-59, {0, 59}}, {600, {10, 0}}};
    for (const auto& [minutes, split] : lengths)
        EXPECT_EQ(Timeline::duration(minutes), split) << minutes;
    // The smallest qint64 has no positive counterpart in the type, so plain negation would
    // overflow; the hours must match those of the largest value.
    EXPECT_EQ(Timeline::duration(std::numeric_limits<qint64>::min()).hours, std::numeric_limits<qint64>::max() / 60);
}

TEST(ShelfCalendarTimeline, FindsTheEventAfterTheCurrentOneToday)
{
    // Eight hours ahead of UTC, which lets the last case fall on different days in the two zones.
    const QTimeZone zone("Asia/Shanghai");
    const auto at = [&](int day, int hour, int minute) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), zone);
    };
    const auto event = [&](const char* id, QDateTime start, QDateTime end) {
        return ShelfCalendarEvent{.id = QString::fromUtf8(id), .start = start, .end = end};
    };
    const ShelfCalendarEvent current = event("current", at(2, 10, 0), at(2, 11, 0));
    const QDateTime now = at(2, 10, 30);
    const auto next = [&](const std::vector<ShelfCalendarEvent>& events) {
        // The member pointers tell nextEvent how to read the id, start and end of an event.
        return Timeline::nextEvent(current, events, now, zone, &ShelfCalendarEvent::id, &ShelfCalendarEvent::start,
                                   &ShelfCalendarEvent::end)
            .transform([](const ShelfCalendarEvent& found) { return found.id; });
    };

    EXPECT_EQ(next({}), std::nullopt);
    // The current event is never its own successor, although it has not ended and starts no
    // earlier than itself.
    EXPECT_EQ(next({current}), std::nullopt);
    // Same start and not ended qualifies; starting earlier than the current one, having ended or tomorrow does not.
    EXPECT_EQ(next({event("earlier", at(2, 9, 30), at(2, 11, 30)), event("sameStart", at(2, 10, 0), at(2, 10, 45))}),
              u"sameStart"_s);
    // An event ending exactly at now, 10:30, already counts as ended.
    EXPECT_EQ(next({event("ended", at(2, 10, 0), at(2, 10, 30)), event("tomorrow", at(3, 9, 0), at(3, 10, 0))}),
              std::nullopt);
    // The earliest start wins whatever the list order. Two events start at 12:00, and the one
    // listed first is kept even though the other ends sooner.
    EXPECT_EQ(next({event("late", at(2, 15, 0), at(2, 16, 0)), event("first", at(2, 12, 0), at(2, 13, 0)),
                    event("second", at(2, 12, 0), at(2, 12, 30))}),
              u"first"_s);
    // The day is the calendar's: 07:30 tomorrow here is still today in UTC.
    const std::vector early{event("early", at(3, 7, 30), at(3, 8, 0))};
    EXPECT_EQ(next(early), std::nullopt);
    // The same event and the same now, with only the zone changed: 07:30 on the 3rd in Shanghai is
    // 23:30 on the 2nd in UTC.
    EXPECT_NE(Timeline::nextEvent(current, early, now, QTimeZone::utc(), &ShelfCalendarEvent::id,
                                  &ShelfCalendarEvent::start, &ShelfCalendarEvent::end),
              std::nullopt);
}

} // namespace
} // namespace Pellmora
