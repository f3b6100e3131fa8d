#pragma once

#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>

#include <memory>

struct icalcomponent_impl; // NOLINT(readability-identifier-naming)

namespace Pellmora {

/// One ".ics" file, parsed by libical. Others write these files, so whatever can't be understood is left out: at worst
/// the file has no name and no events.
class ICalendarFile {
public:
    explicit ICalendarFile(const QString& path);

    /// The calendar's name and colour, as written. Empty when the file gives none.
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString color() const;

    /// Every occurrence that touches the span, without its calendar and colour. All-day events, and times without a
    /// zone, are in local time.
    [[nodiscard]] std::vector<ShelfCalendarEvent> events(const QDateTime& from, const QDateTime& through) const;

private:
    [[nodiscard]] QString calendarProperty(const QStringList& names) const;

    std::shared_ptr<icalcomponent_impl> m_root;
};

} // namespace Pellmora
