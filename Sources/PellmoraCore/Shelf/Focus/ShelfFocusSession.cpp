/*
 * Answers questions about a timer run from its two stored times and the moment passed in, with
 * nothing to update as time goes on.
 */
#include <PellmoraCore/Shelf/Focus/ShelfFocusSession.h>

#include <algorithm>

namespace Pellmora {

ShelfFocusSession ShelfFocusSession::starting(const QDateTime& start, qint64 minutes)
{
    return {start, start.addSecs(std::max<qint64>(minutes, 1) * 60)};
}

bool ShelfFocusSession::isFinished(const QDateTime& now) const
{
    return now >= end;
}

double ShelfFocusSession::progress(const QDateTime& now) const
{
    const qint64 length = start.msecsTo(end);
    // Avoids dividing by zero: an empty or reversed session counts as complete.
    if (length <= 0)
        return 1;
    return std::clamp(static_cast<double>(start.msecsTo(now)) / static_cast<double>(length), 0.0, 1.0);
}

qint64 ShelfFocusSession::minutesRemaining(const QDateTime& now) const
{
    constexpr qint64 minute = 60'000;
    const qint64 left = std::max<qint64>(now.msecsTo(end), 0);
    // Integer rounding up: 60,000 ms left give 1 and 60,001 give 2.
    return (left + minute - 1) / minute;
}

} // namespace Pellmora
