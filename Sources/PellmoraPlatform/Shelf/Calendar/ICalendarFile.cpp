/*
 * Reads one iCalendar file and turns its events into single occurrences within a span of time. The
 * constructor parses the text into a libical tree, and the queries walk that tree. For events, the
 * moments that other entries replace are gathered first; then `EventExpansion` works out the
 * starts, filters them and builds the results. Times are handled as `ZonedTime`, which keeps the
 * clock reading apart from the moment it stands for, because series repeat by the clock while
 * spans are compared by moments. The helpers here borrow pointers into the tree and must not
 * outlive it.
 */
#include <PellmoraPlatform/Shelf/Calendar/ICalendarFile.h>

#include <PellmoraCore/Shelf/Calendar/MeetingLink.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Shelf/Calendar/ICalendarRecurrence.h>

#include <QFile>
#include <QTimeZone>

#include <libical/ical.h>

namespace Pellmora {
namespace {

// 64 MiB, or 67'108'864 bytes. A larger file isn't read at all.
constexpr qint64 largestFile = 64 << 20;
constexpr int deepestNesting = 16;
constexpr qint64 secondsPerDay = 86'400;

// The tree. libical keeps its place in a list inside the component, so each list is copied before it is walked.

std::vector<icalcomponent*> children(icalcomponent* parent, icalcomponent_kind kind)
{
    std::vector<icalcomponent*> found;
    for (auto* child = icalcomponent_get_first_component(parent, kind); child;
         child = icalcomponent_get_next_component(parent, kind))
        found.push_back(child);
    return found;
}

std::vector<icalproperty*> properties(icalcomponent* component, icalproperty_kind kind)
{
    std::vector<icalproperty*> found;
    for (auto* property = icalcomponent_get_first_property(component, kind); property;
         property = icalcomponent_get_next_property(component, kind))
        found.push_back(property);
    return found;
}

// A text with several calendars is parsed into a wrapper component that has them as children,
// while one calendar is the root itself. A failed parse has no root and gives an empty list.
std::vector<icalcomponent*> calendarsIn(icalcomponent* root)
{
    if (!root)
        return {};
    return icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT ? std::vector{root}
                                                               : children(root, ICAL_VCALENDAR_COMPONENT);
}

/// libical frees a tree by recursion, so a deep one would overflow the stack.
bool nestsTooDeeply(QByteArray text)
{
    // Long lines may be folded, with a break and then a space or tab. They are joined first, so
    // that a BEGIN split in two is still counted.
    text.replace('\r', "").replace("\n ", "").replace("\n\t", "");
    int depth = 0;
    for (const QByteArray& line : text.toUpper().split('\n')) {
        // Sixteen open components pass and the seventeenth is refused. BEGIN is matched without
        // its colon, which at worst counts too many.
        if (line.startsWith("BEGIN") && ++depth > deepestNesting)
            return true;
        // The depth stops at zero, so a stray END can't make up for a later BEGIN.
        if (line.startsWith("END:") && depth > 0)
            --depth;
    }
    return false;
}

// Times.

/// A reading of the clocks in some zone, as a file gives it.
class ZonedTime {
public:
    /// `value` is the property's own, or a part of it.
    ZonedTime(icalproperty* property, icaltimetype value)
        : m_reading(QDate(value.year, value.month, value.day),
                    value.is_date ? QTime(0, 0) : QTime(value.hour, value.minute, value.second), Qt::UTC)
        , m_isDate(value.is_date)
    {
        icalparameter* zoneName = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        // A UTC value needs no zone name, and a date has no use for one. A time with neither stays
        // without a zone and is read by the computer's own clock.
        if (icaltime_is_utc(value))
            m_knownZone = QTimeZone::utc();
        else if (zoneName && !m_isDate)
            findZone(icalparameter_get_tzid(zoneName), icalproperty_get_parent(property));
    }

    explicit ZonedTime(icalproperty* property)
        : ZonedTime(property, icalvalue_get_datetime(icalproperty_get_value(property)))
    {
    }

    /// What the clocks show, carried as if it were UTC.
    [[nodiscard]] const QDateTime& reading() const { return m_reading; }
    [[nodiscard]] bool isDate() const { return m_isDate; }

    // Keeps the zone and whether it is a date, so that the moment is worked out afresh for the new
    // reading.
    [[nodiscard]] ZonedTime withReading(const QDateTime& reading) const
    {
        ZonedTime other = *this;
        other.m_reading = reading;
        return other;
    }

    [[nodiscard]] QDateTime moment() const
    {
        if (!m_reading.isValid())
            return {};
        // An all-day event belongs to the date wherever the user is, so it starts with the local
        // day.
        if (m_isDate)
            return m_reading.date().startOfDay().toUTC();
        // A reading that the change to summer time skips is one hour later on the clocks.
        const QDateTime exact = momentOf(m_reading);
        // Where 02:30 is invalid because the clocks jump from 02:00 to 03:00, the moment of 03:30
        // is used.
        return exact.isValid() ? exact.toUTC() : momentOf(m_reading.addSecs(3600)).toUTC();
    }

private:
    [[nodiscard]] QDateTime momentOf(const QDateTime& reading) const
    {
        if (m_knownZone.isValid())
            return {reading.date(), reading.time(), m_knownZone};
        if (!m_describedZone)
            return {reading.date(), reading.time()};
        // The reading is carried as UTC, so its seconds give libical the same clock fields back. A
        // reading of 09:00 at an offset of 3600 seconds becomes 08:00 UTC.
        icaltimetype time = icaltime_from_timet_with_zone(reading.toSecsSinceEpoch(), false, nullptr);
        return reading.addSecs(-icaltimezone_get_utc_offset(m_describedZone, &time, nullptr));
    }

    /// The system's rules come first, since a file's copy of them may be old.
    void findZone(const char* name, icalcomponent* event)
    {
        if (!name)
            return;
        // A name that neither the system nor the file can explain leaves both zones unset, and the
        // reading then counts as local time.
        if (QTimeZone::isTimeZoneIdAvailable(name))
            m_knownZone = QTimeZone(name);
        else if (icaltimezone* zone = icalcomponent_get_timezone(icalcomponent_get_parent(event), name); isSound(zone))
            m_describedZone = zone;
    }

    /// libical lists every change of a zone's offset, without bound.
    static bool isSound(icaltimezone* zone)
    {
        if (!zone)
            return false;
        for (icalcomponent* observance : children(icaltimezone_get_component(zone), ICAL_ANY_COMPONENT)) {
            for (icalproperty* property : properties(observance, ICAL_RRULE_PROPERTY)) {
                const icalrecurrencetype rule = icalproperty_get_rrule(property);
                // One rule that repeats more often than yearly, or several times in a day, makes
                // the whole zone unusable.
                if (rule.freq != ICAL_YEARLY_RECURRENCE || ICalendarRecurrence::timesPerDay(rule) > 1)
                    return false;
            }
        }
        return true;
    }

    QDateTime m_reading;
    bool m_isDate;
    // Invalid until a zone is found, which is how `momentOf()` tells the cases apart.
    QTimeZone m_knownZone;
    // Belongs to the component tree, so this object must not outlive it.
    icaltimezone* m_describedZone = nullptr;
};

// A property that is there but holds no valid date is treated like a missing one.
std::optional<ZonedTime> timeOf(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    if (!property)
        return std::nullopt;
    const ZonedTime time(property);
    return time.reading().isValid() ? std::optional(time) : std::nullopt;
}

// Events.

QString identifierOf(icalcomponent* event)
{
    return QString::fromUtf8(icalcomponent_get_uid(event));
}

/// Turns one event of the file, which may stand for a series, into its occurrences.
class EventExpansion {
public:
    EventExpansion(icalcomponent* event, ZonedTime start)
        : m_event(event)
        , m_start(std::move(start))
        , m_replaces(timeOf(event, ICAL_RECURRENCEID_PROPERTY))
        , m_length(length())
    {
    }

    /// `replaced` are the moments of the series that other events of the file stand in for.
    [[nodiscard]] std::vector<ShelfCalendarEvent> occurrences(const QDateTime& from, const QDateTime& through,
                                                              const QList<QDateTime>& replaced) const
    {
        std::vector<ShelfCalendarEvent> found;
        // An event that replaces an occurrence has its own entry in `replaced`. If it kept the
        // original time, it would be dropped as taken, so it starts with an empty set.
        QSet<QDateTime> taken = m_replaces ? QSet<QDateTime>() : QSet(replaced.begin(), replaced.end());
        // The search begins earlier by the event's length: a two-hour event from 23:00 still
        // reaches into a span that starts at midnight.
        for (const ZonedTime& start : starts(from.addSecs(-m_length), through)) {
            const QDateTime moment = start.moment();
            // Both ends of the span are included, so an event that ends exactly at `from` is kept.
            // `taken` also drops doubles, such as the first start, which a rule can yield again.
            if (!moment.isValid() || moment > through || endOf(start) < from || taken.contains(moment)
                || isExcluded(start))
                continue;
            taken.insert(moment);
            found.push_back(occurrence(start));
        }
        return found;
    }

private:
    /// In seconds. An all-day event's length is a whole number of days on the clocks.
    [[nodiscard]] qint64 length() const
    {
        const qint64 least = m_start.isDate() ? secondsPerDay : 0;
        // A written end goes before a duration, and an end earlier than the start falls back to
        // the least length. All-day events are measured by the clock: from the 1st to the 3rd is
        // 172'800 seconds, even if the clocks change in between. Others are measured between
        // moments, because start and end may lie in different zones.
        if (const auto end = timeOf(m_event, ICAL_DTEND_PROPERTY)) {
            return std::max(least, m_start.isDate() ? m_start.reading().secsTo(end->reading())
                                                    : m_start.moment().secsTo(end->moment()));
        }
        if (icalproperty* duration = icalcomponent_get_first_property(m_event, ICAL_DURATION_PROPERTY))
            return std::max<qint64>(least, icaldurationtype_as_int(icalproperty_get_duration(duration)));
        return least;
    }

    [[nodiscard]] QDateTime endOf(const ZonedTime& start) const
    {
        // For an all-day event the date is moved first and then converted, so it ends at the start
        // of a local day even after a day of 23 hours.
        return start.isDate() ? start.withReading(start.reading().addSecs(m_length)).moment()
                              : start.moment().addSecs(m_length);
    }

    [[nodiscard]] std::vector<ZonedTime> starts(const QDateTime& from, const QDateTime& through) const
    {
        std::vector<ZonedTime> found{m_start};
        // A replacement stands for one occurrence, so any rules it carries are ignored.
        if (m_replaces)
            return found;

        // No zone is further than a day from UTC.
        const ICalendarRecurrence::Span span{from.addDays(-1), through.addDays(1)};
        for (icalproperty* property : properties(m_event, ICAL_RRULE_PROPERTY)) {
            const icalrecurrencetype rule = icalproperty_get_rrule(property);
            // A rule without an end gives an invalid reading here, which `isPast()` takes as no
            // limit.
            const ZonedTime until(property, rule.until);
            // The rule is expanded on the clocks of the event's zone, so a weekly 09:00 stays at
            // 09:00 when summer time begins.
            for (const QDateTime& reading : ICalendarRecurrence::readings(rule, m_start.reading(), span)) {
                if (const ZonedTime start = m_start.withReading(reading); !isPast(start, until, rule.until))
                    found.push_back(start);
            }
        }
        for (icalproperty* property : properties(m_event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype extra = icalproperty_get_rdate(property);
            // An extra occurrence may be written as a time or as a period. Of a period the start
            // is used, and the length remains that of the event.
            found.emplace_back(property, icaltime_is_null_time(extra.time) ? extra.period.start : extra.time);
        }
        return found;
    }

    [[nodiscard]] static bool isPast(const ZonedTime& start, const ZonedTime& until, const icaltimetype& written)
    {
        if (!until.reading().isValid())
            return false;
        // A limit given as a date includes that whole day: with the 10th as the limit, a start at
        // 18:00 on the 10th still counts.
        if (until.isDate())
            return start.reading().date() > until.reading().date();
        // A limit in UTC is a moment. Any other is read on the same clocks as the start, so the
        // readings are compared.
        return icaltime_is_utc(written) ? start.moment() > until.moment() : start.reading() > until.reading();
    }

    [[nodiscard]] bool isExcluded(const ZonedTime& start) const
    {
        return std::ranges::any_of(properties(m_event, ICAL_EXDATE_PROPERTY), [&](icalproperty* property) {
            const ZonedTime excluded(property);
            // If either side is a date, the whole day is excluded. Otherwise the moments decide,
            // so an exclusion written in another zone still matches.
            return excluded.isDate() || start.isDate() ? excluded.reading().date() == start.reading().date()
                                                       : excluded.moment() == start.moment();
        });
    }

    [[nodiscard]] ShelfCalendarEvent occurrence(const ZonedTime& start) const
    {
        icalproperty* link = icalcomponent_get_first_property(m_event, ICAL_URL_PROPERTY);
        // A replacement is numbered by the moment it replaces: a meeting moved from 10:00 to 11:00
        // keeps the identifier it had at 10:00.
        const qint64 date = m_replaces.value_or(start).moment().toSecsSinceEpoch();
        return {
            .id = identifierOf(m_event) + u'@' + QString::number(date),
            .title = QString::fromUtf8(icalcomponent_get_summary(m_event)),
            .start = start.moment(),
            .end = endOf(start),
            .allDay = start.isDate(),
            .meetingURL = MeetingLink::meetingURL(QString::fromUtf8(link ? icalproperty_get_url(link) : nullptr),
                                                  QString::fromUtf8(icalcomponent_get_location(m_event)),
                                                  QString::fromUtf8(icalcomponent_get_description(m_event))),
        };
    }

    icalcomponent* m_event;
    ZonedTime m_start;
    std::optional<ZonedTime> m_replaces;
    // Must stay below `m_event` and `m_start`, since `length()` reads both while the members are
    // initialised in order of declaration.
    qint64 m_length;
};

// Cancelled replacements are included. `events()` then skips the cancelled entry itself, while its
// moment still removes the occurrence from the series, so a single cancelled date disappears.
QMultiHash<QString, QDateTime> replacedOccurrences(const std::vector<icalcomponent*>& events)
{
    QMultiHash<QString, QDateTime> replaced;
    for (icalcomponent* event : events) {
        if (const auto time = timeOf(event, ICAL_RECURRENCEID_PROPERTY))
            replaced.insert(identifierOf(event), time->moment());
    }
    return replaced;
}

} // namespace

// Every failure leaves the root empty, and the queries then return nothing. Size and nesting are
// checked before libical sees the text.
ICalendarFile::ICalendarFile(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    // The deleter frees the whole tree, including the zones that `ZonedTime` points to.
    if (icalcomponent* root = nestsTooDeeply(text) ? nullptr : icalparser_parse_string(text.constData()))
        m_root.reset(root, icalcomponent_free);
}

QString ICalendarFile::name() const
{
    return calendarProperty({u"NAME"_s, u"X-WR-CALNAME"_s});
}

QString ICalendarFile::color() const
{
    return calendarProperty({u"COLOR"_s, u"X-APPLE-CALENDAR-COLOR"_s});
}

std::vector<ShelfCalendarEvent> ICalendarFile::events(const QDateTime& from, const QDateTime& through) const
{
    std::vector<ShelfCalendarEvent> found;
    for (icalcomponent* calendar : calendarsIn(m_root.get())) {
        const std::vector<icalcomponent*> events = children(calendar, ICAL_VEVENT_COMPONENT);
        // Gathered for each calendar separately, so equal identifiers in two calendars of one file
        // don't affect each other.
        const QMultiHash<QString, QDateTime> replaced = replacedOccurrences(events);
        for (icalcomponent* event : events) {
            const QString identifier = identifierOf(event);
            const std::optional<ZonedTime> start = timeOf(event, ICAL_DTSTART_PROPERTY);
            // The identifier ties a series to its replacements and is part of each occurrence's
            // own, so an event without one is left out.
            if (identifier.isEmpty() || !start || icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
                continue;
            std::ranges::move(EventExpansion(event, *start).occurrences(from, through, replaced.values(identifier)),
                              std::back_inserter(found));
        }
    }
    return found;
}

QString ICalendarFile::calendarProperty(const QStringList& names) const
{
    for (icalcomponent* calendar : calendarsIn(m_root.get())) {
        for (icalproperty* property : properties(calendar, ICAL_ANY_PROPERTY)) {
            // The first match in the file wins, whatever the order of `names`. The value comes in
            // its escaped form, so "Work\, home" becomes "Work, home" without the backslash.
            if (names.contains(QString::fromUtf8(icalproperty_get_property_name(property)), Qt::CaseInsensitive))
                return QString::fromUtf8(icalproperty_get_value_as_string(property)).remove(u'\\');
        }
    }
    return {};
}

} // namespace Pellmora
