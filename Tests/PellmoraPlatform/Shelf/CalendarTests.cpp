/*
 * Writes iCalendar files to a temporary folder and checks the events that the backend reads from
 * them and the service lists. The first tests ask a new backend for one fixed week, covering
 * repetition, time zones, all-day events and malformed input. The later ones run the service,
 * which combines the backend's data with a selection and the current time. Its clock is manual,
 * while the backend watches the disk by the real one, so changes to files have to be waited for.
 */
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Shelf/Calendar/ICalShelfCalendarBackend.h>
#include <PellmoraPlatform/Shelf/Calendar/ShelfCalendarService.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

// Uses the identifier as the title too, so tests can tell events apart by title. The lines come
// without a final line break.
QByteArray event(const QByteArray& lines, const QByteArray& identifier = "a")
{
    return "BEGIN:VEVENT\nUID:" + identifier + "\nSUMMARY:" + identifier + '\n' + lines + "\nEND:VEVENT\n";
}

// The contents must be empty or end with a line break, or the closing line would run into them.
QByteArray calendar(const QByteArray& contents)
{
    return "BEGIN:VCALENDAR\nVERSION:2.0\n" + contents + "END:VCALENDAR\n";
}

// Describes a zone named Own that is always three hours ahead of UTC. A rule needs its own final
// line break.
QByteArray zone(const QByteArray& rule)
{
    return "BEGIN:VTIMEZONE\nTZID:Own\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0300\nTZOFFSETTO:+0300\n"
           + rule + "END:STANDARD\nEND:VTIMEZONE\n";
}

/// The week in which Berlin's summer time begins, on Sunday the 29th.
class Calendars : public testing::Test {
protected:
    // Thursday noon in UTC, three days before the change.
    Calendars() { clock.setWallTime(QDateTime({2026, 3, 26}, {12, 0}, Qt::UTC)); }

    void write(const QString& name, const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(name)).path());
        // Written in one step, so a watching backend does not read half a file.
        Files::writeAtomically(folder.filePath(name), contents);
    }

    // Both calendar folders share one root, which keeps the user's real calendars out of the
    // tests.
    [[nodiscard]] std::unique_ptr<ICalShelfCalendarBackend> backend()
    {
        return std::make_unique<ICalShelfCalendarBackend>(watchClock, CalendarFolders{folder.path(), folder.path()});
    }

    // Asks a new backend each time, so nothing from an earlier file can linger. The range runs
    // from the 26th at noon to 2 April at noon.
    [[nodiscard]] std::vector<ShelfCalendarEvent> week()
    {
        return backend()->events(clock.wallTime(), clock.wallTime().addDays(7), {});
    }

    [[nodiscard]] bool comesToList(const QStringList& titles) const
    {
        return eventually([&] {
            // An empty list alone would also match a service that has not read anything yet.
            return service.snapshot().hasLoaded
                   && std::ranges::equal(service.snapshot().events, titles, {}, &ShelfCalendarEvent::title);
        });
    }

    const QByteArray tomorrow = "DTSTART:20260327T090000Z";
    QTemporaryDir folder;
    ManualClock clock;
    SystemClock watchClock;
    // Must stay last, because backend() already uses the folder and the watch clock while this
    // member is built.
    ShelfCalendarService service{backend(), clock, [](const ShelfCalendarSnapshot&) {}};
};

TEST_F(Calendars, SeriesKeepTheirHourAndHeedTheirExceptions)
{
    // Nine o'clock in Berlin is 08:00 UTC on Friday the 27th, but 07:00 from Monday on, because
    // summer time begins in between.
    const QByteArray berlin = "DTSTART;TZID=Europe/Berlin:20100101T090000\nRRULE:FREQ=WEEKLY;BYDAY=FR,MO,WE";
    // The last permitted moment of UNTIL still counts. A replaced occurrence leaves its old time:
    // the 30th becomes the 31st and the cancelled 27th disappears. COUNT=3 includes the 25th,
    // which lies before the week, so only two daily ones are left. The 100-day event began on 1
    // January and is listed because it still lasts. On the 29th 02:30 does not exist in Berlin;
    // with the offset from before the change it is 01:30 UTC.
    const std::vector<std::pair<QByteArray, QString>> cases{
        {event(berlin), u"27 08:00, 30 07:00, 01 07:00"_s},
        {event(berlin + "\nEXDATE:20260327T080000Z,20260401T070000Z"), u"30 07:00"_s},
        {event(berlin + "\nEXDATE;VALUE=DATE:20260330"), u"27 08:00, 01 07:00"_s},
        {event(berlin + ";UNTIL=20260330T070000Z"), u"27 08:00, 30 07:00"_s},
        {event(berlin) + event("RECURRENCE-ID;TZID=Europe/Berlin:20260330T090000\nDTSTART:20260331T100000Z")
             + event("RECURRENCE-ID:20260327T080000Z\nDTSTART:20260327T080000Z\nSTATUS:CANCELLED"),
         u"31 10:00, 01 07:00"_s},
        {event("DTSTART:20260325T130000Z\nRRULE:FREQ=DAILY;COUNT=3\nRDATE:20260331T010000Z"),
         u"26 13:00, 27 13:00, 31 01:00"_s},
        {event("DTSTART:20260101T000000Z\nDURATION:P100D"), u"01 00:00"_s},
        {event("DTSTART;TZID=Europe/Berlin:20260329T023000"), u"29 01:30"_s},
        {zone("") + event("DTSTART;TZID=Own:20260328T120000"), u"28 09:00"_s},
    };
    for (const auto& [contents, expected] : cases) {
        write(u"calendars/a.ics"_s, calendar(contents));
        QStringList starts;
        // The month is left out, so 01 is the first of April for the series but of January for the
        // long event.
        for (const ShelfCalendarEvent& occurrence : week())
            starts << occurrence.start.toString(u"dd HH:mm");
        EXPECT_EQ(starts.join(", "_L1), expected) << contents.constData();
    }
}

TEST_F(Calendars, AnAllDayEventLastsFromMidnightToMidnight)
{
    write(u"calendars/a.ics"_s,
          calendar("X-WR-CALNAME:Family\nCOLOR:red\n"
                   + event("DTSTART;VALUE=DATE:19800329\nRRULE:FREQ=YEARLY\nLOCATION:https://a.test")));
    // Midnight is local time here, and the end is a calendar day later, which need not be 24 hours
    // where the clocks change.
    const QDateTime start = QDate(2026, 3, 29).startOfDay();
    const AppearanceColor red{1, 0, 0};
    // The identifier joins the UID with the start in seconds, which keeps the yearly occurrences
    // apart. A location that is a link becomes the event's link.
    const ShelfCalendarEvent birthday{u"a@%1"_s.arg(start.toSecsSinceEpoch()),
                                      u"a"_s,
                                      start,
                                      start.addDays(1),
                                      true,
                                      u"a.ics"_s,
                                      red,
                                      QUrl(u"https://a.test"_s)};
    EXPECT_EQ(week(), std::vector{birthday});
    EXPECT_EQ(backend()->calendars(), (std::vector<ShelfCalendar>{{u"a.ics"_s, u"Family"_s, red}}));
}

TEST_F(Calendars, AMalformedFileHidesNoOther)
{
    // Counting seconds from 1970 to the week would take more than 1.7 billion steps, so such a
    // rule has to be turned down, not followed. The same rule inside a zone is tried below.
    const QByteArray longAgo = "DTSTART:19700101T000000Z\nRRULE:";
    // Besides broken text there are 200,000 nested calendars, which could exhaust the stack of a
    // recursive parser, and a yearless search for 30 February, which would never find a day.
    const std::vector<QByteArray> malformed{
        "",
        "\xFF\0junk"_ba,
        "END:VEVENT\nEND:VCALENDAR\n",
        "BEGIN:VCALENDAR\nBEGIN:VEVENT\nDTSTART:2026",
        "BEGIN:VCALENDAR\n"_ba.repeated(200'000) + "END:VCALENDAR\n"_ba.repeated(200'000),
        calendar(event("DTSTART:20261399T990000Z") + event("DTSTART:soon") + event(tomorrow, "")),
        calendar(event(longAgo + "FREQ=SECONDLY") + event(longAgo + "FREQ=OFTEN")
                 + event(longAgo + "FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30")),
        calendar(zone("RRULE:FREQ=SECONDLY\n") + event("DTSTART;TZID=Own:20250101T120000")),
    };
    write(u"calendars/good.ics"_s, calendar(event(tomorrow)));
    for (const QByteArray& contents : malformed) {
        write(u"calendars/bad.ics"_s, contents);
        // The one event is that of the good file.
        EXPECT_EQ(week().size(), 1) << contents.left(200).constData();
        // The malformed file still counts as a calendar, though it has no events.
        EXPECT_EQ(backend()->calendars().size(), 2);
    }
}

TEST_F(Calendars, TheServiceFollowsTheDiskTheSelectionAndTheTime)
{
    // An empty selection stands for all calendars, as the lists below show.
    service.start({});
    // The first load must be over before a file is written, so that only watching the disk can
    // bring in the event.
    ASSERT_TRUE(comesToList({}));
    write(u"calendars/work/1.ics"_s, calendar(event(tomorrow, "work")));
    ASSERT_TRUE(comesToList({u"work"_s}));
    // Began an hour ago but ends 30 seconds after the clock's noon, so it is still listed, ahead
    // of tomorrow's.
    write(u"evolution/calendar/system/calendar.ics"_s,
          calendar(event("DTSTART:20260326T110000Z\nDTEND:20260326T120030Z", "home")));
    ASSERT_TRUE(comesToList({u"home"_s, u"work"_s}));

    // A second start replaces the selection without a stop. It narrows the events, while both
    // calendars remain on offer.
    service.start({u"evolution/system"_s});
    ASSERT_TRUE(comesToList({u"home"_s}));
    EXPECT_EQ(service.snapshot().calendars.size(), 2);
    // At 12:01:00 the event that ended at 12:00:30 must go, although no file has changed.
    clock.advance(60s);
    EXPECT_TRUE(comesToList({}));

    service.stop();
    // Lets work that is already under way finish, since it could otherwise set an alarm after the
    // check.
    settle();
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

// Grants access when asked but fails at each reading of events, so both kinds of failure can be
// reached in turn.
struct FailingBackend final : ShelfCalendarBackend {
    std::atomic<ShelfCalendarAuthorization> status = ShelfCalendarAuthorization::notDetermined;

    ShelfCalendarAuthorization authorizationStatus() const override { return status; }
    Task<ShelfCalendarAuthorization> requestAccess() override
    {
        co_return status = ShelfCalendarAuthorization::authorized;
    }
    std::vector<ShelfCalendar> calendars() const override { return {{u"a"_s}}; }
    std::vector<ShelfCalendarEvent> events(const QDateTime&, const QDateTime&,
                                           const ShelfCalendarSelection&) const override
    {
        throw Error(u"broken"_s);
    }
    void startObservingChanges(std::function<void()>) override {}
    void stopObservingChanges() override {}
};

TEST(ShelfCalendarService, SaysWhyItHasNoData)
{
    ManualClock clock;
    ShelfCalendarService service(std::make_unique<FailingBackend>(), clock, [](const ShelfCalendarSnapshot&) {});
    service.start({});
    // Without permission the service says so and does not report a failed reading.
    EXPECT_TRUE(eventually([&] { return service.snapshot().failure == ShelfCalendarFailure::permissionRequired; }));
    service.requestAccess();
    // The other members keep their defaults, so the calendar that the backend does name must not
    // appear beside the failure.
    const ShelfCalendarSnapshot failed{ShelfCalendarAuthorization::authorized, ShelfCalendarFailure::readFailed};
    EXPECT_TRUE(eventually([&] { return service.snapshot() == failed; }));
}

} // namespace

} // namespace Pellmora
