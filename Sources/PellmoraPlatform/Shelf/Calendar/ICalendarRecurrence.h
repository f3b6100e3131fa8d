#pragma once

#include <QDateTime>
#include <QList>

struct icalrecurrencetype; // NOLINT(readability-identifier-naming)

/// Follows a recurrence rule on the face of the clock, so that a series keeps its hour when summer time begins.
/// A reading of the clock is carried as a time in UTC.
namespace Pellmora::ICalendarRecurrence {

struct Span {
    QDateTime from;
    QDateTime through;
};

/// How many times a day the rule has to be tried.
[[nodiscard]] qint64 timesPerDay(const icalrecurrencetype& rule);

/// The readings within the span. The rule's count is heeded; its last moment, which needs a zone, is the caller's to
/// heed. A rule that is broken, or would take unreasonably long to follow, gives none.
[[nodiscard]] QList<QDateTime> readings(icalrecurrencetype rule, const QDateTime& first, const Span& span);

} // namespace Pellmora::ICalendarRecurrence
