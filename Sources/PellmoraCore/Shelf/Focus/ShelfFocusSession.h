#pragma once

#include <QDateTime>

namespace Pellmora {

/// One run of the focus timer: when it began and when it is due. It has no clock; every question takes the time.
struct ShelfFocusSession {
    QDateTime start;
    QDateTime end;

    /// A session of `minutes`, at least one, from `start`.
    [[nodiscard]] static ShelfFocusSession starting(const QDateTime& start, qint64 minutes);

    [[nodiscard]] bool isFinished(const QDateTime& now) const;
    /// From 0 at the start to 1 at the end, and held there outside it.
    [[nodiscard]] double progress(const QDateTime& now) const;
    /// Whole minutes left, rounded up; 0 once it is due.
    [[nodiscard]] qint64 minutesRemaining(const QDateTime& now) const;

    bool operator==(const ShelfFocusSession&) const = default;
};

} // namespace Pellmora
