/*
 * Pure arithmetic on minutes relative to now, where negative values lie in the past. Seconds pass
 * through one bounding step before they become whole minutes; those feed the status, while the
 * axis range feeds the marks and ticks.
 */
#include <PellmoraCore/Shelf/Calendar/ShelfCalendarTimeline.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Pellmora::ShelfCalendarTimeline {

namespace {

constexpr double minuteLimit = 1'000'000'000;

double boundedMinutes(double seconds)
{
    // The clamp keeps the later casts to qint64 in range, and a NaN or infinite input becomes 0.
    const double minutes = seconds / 60;
    return std::isfinite(minutes) ? std::clamp(minutes, -minuteLimit, minuteLimit) : 0;
}

} // namespace

qint64 minutesUntil(double seconds)
{
    const double minutes = boundedMinutes(seconds);
    return static_cast<qint64>(minutes > 0 ? std::ceil(minutes) : std::floor(minutes));
}

qint64 durationMinutes(double seconds)
{
    // 89 seconds give 1 and 90 give 2. The floor of 1 also covers zero and negative lengths.
    return std::max<qint64>(static_cast<qint64>(std::round(boundedMinutes(seconds))), 1);
}

Status status(qint64 minutesUntil, qint64 duration)
{
    if (minutesUntil >= 2)
        return Status::startsIn(minutesUntil);
    return isHappeningNow(minutesUntil, duration) ? Status::inProgress() : Status::startingNow();
}

bool isHappeningNow(qint64 minutesUntil, qint64 duration)
{
    return minutesUntil <= 0 && minutesUntil + duration > 0;
}

Axis axis(double currentEnd, std::optional<double> nextStart)
{
    // A next start at 60 gives an upper end of 75. Without a near one, a current end at 10 gives
    // 45 and one at 200 gives 120.
    const double target = nextStart && *nextStart < 121 ? *nextStart : currentEnd;
    return {.lo = leadingMinutes, .hi = std::min(std::max(target + 15, 45.0), 120.0)};
}

std::vector<qint64> axisMarks(double lo, double hi)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || lo > hi)
        return {};
    // For -15 to 45 the marks are -15, 0, 15, 30 and 45; for -15 to 90 they are -15, 15 and 45.
    const double step = hi >= 90 ? 30 : 15;
    double first = std::round(std::max(lo, -minuteLimit));
    // Jumps ahead in whole steps, which keeps the grid and bounds the loop: -100 with a step of 15
    // becomes -55.
    if (first < -60)
        first += std::ceil((-60 - first) / step) * step;
    const double last = std::min(hi, 60.0);
    std::vector<qint64> marks;
    for (double mark = first; mark <= last; mark += step)
        marks.push_back(static_cast<qint64>(mark));
    return marks;
}

TickKind tickKind(int index, double lo, double hi, double eventStart, double eventEnd)
{
    const double spacing = (hi - lo) / (tickCount - 1);
    const double minute = lo + (hi - lo) * index / (tickCount - 1);
    if (eventStart <= minute && minute <= eventEnd)
        return TickKind::inEvent;
    // Ticks seldom fall exactly on a quarter hour, so one within half a tick spacing of it is
    // taken as the mark.
    if (std::abs(minute - std::round(minute / 15) * 15) <= spacing * 0.5)
        return TickKind::mark;
    return TickKind::plain;
}

Duration duration(qint64 minutes)
{
    // The sign of a length never shows; the far end of the range has no positive twin and is held at its neighbour.
    const qint64 length = minutes < 0 ? -std::max(minutes, -std::numeric_limits<qint64>::max()) : minutes;
    if (length < 60)
        return {.hours = 0, .minutes = length};
    return {.hours = length / 60, .minutes = length % 60};
}

} // namespace Pellmora::ShelfCalendarTimeline
