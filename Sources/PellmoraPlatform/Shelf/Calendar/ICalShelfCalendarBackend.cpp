/*
 * Answers calendar queries straight from the ".ics" files and reports when they change.
 * `calendars()` and `events()` list the sources and parse the files anew on each call, so there is
 * no cache to keep up to date. Observation runs apart from them: the file watcher asks a loop for
 * a look, and the look compares a fresh survey of the disk with the last one before it calls the
 * handler.
 */
#include <PellmoraPlatform/Shelf/Calendar/ICalShelfCalendarBackend.h>

#include <PellmoraFoundation/Tasks/RefreshLoop.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <PellmoraPlatform/Shelf/Calendar/ICalendarFile.h>

#include <QColor>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace Pellmora {
namespace {

constexpr auto pauseBetweenLooks = 500ms;
/// Watches are scarce. A file beyond these is still noticed when it is replaced, and otherwise by the next regular
/// read.
constexpr qsizetype mostWatches = 256;

AppearanceColor colorNamed(const QString& name)
{
    // Calendars write the opacity last, where Qt expects it first.
    const bool hasAlpha = name.startsWith(u'#') && name.size() == "#rrggbbaa"_L1.size();
    // "#11223380" becomes "#80112233". Other names go to Qt unchanged.
    const QColor color = QColor::fromString(hasAlpha ? u'#' + name.right(2) + name.mid(1, 6) : name);
    // An empty or unknown colour becomes a middle grey.
    if (!color.isValid())
        return {0.5, 0.5, 0.5};
    return {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0, color.alpha() / 255.0};
}

AppearanceColor colorOf(const CalendarFolders::Source& source, const ICalendarFile& firstFile)
{
    return colorNamed(source.color.isEmpty() ? firstFile.color() : source.color);
}

ShelfCalendar calendarOf(const CalendarFolders::Source& source)
{
    // A source without files gives an empty path, for which `ICalendarFile` holds nothing. The
    // title then comes from the identifier: "work.ics" gives "work", and "evolution/system" gives
    // "system".
    const ICalendarFile firstFile(source.files.value(0));
    QString title = source.name.isEmpty() ? firstFile.name() : source.name;
    if (title.isEmpty())
        title = QFileInfo(source.identifier).completeBaseName();
    return {source.identifier, title, colorOf(source, firstFile)};
}

/// What lies on disk, in enough detail to tell a change of the calendars from any other in the same folders.
struct Survey {
    QStringList paths;
    // The time of the metadata change also moves when a file is replaced by one that carries an
    // older modification time.
    QList<std::pair<QDateTime, qint64>> fileVersions;

    static Survey of(const CalendarFolders& folders)
    {
        Survey survey{folders.pathsToWatch()};
        for (const QString& path : survey.paths) {
            // Folders count by their path alone, so an unrelated file that comes or goes in them
            // makes no difference.
            if (const QFileInfo entry(path); entry.isFile())
                survey.fileVersions.append({entry.metadataChangeTime(), entry.size()});
        }
        return survey;
    }

    bool operator==(const Survey&) const = default;
};

} // namespace

// Lives from `startObservingChanges()` to `stopObservingChanges()`, and holds its own copy of the
// folders.
class ICalShelfCalendarBackend::Observer {
public:
    Observer(Clock& clock, CalendarFolders folders, std::function<void()> handler)
        : m_folders(std::move(folders))
        , m_handler(std::move(handler))
        , m_loop(clock, pauseBetweenLooks, [this] { return look(); })
    {
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_watcher, [this] { m_loop.request(); });
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher, [this] { m_loop.request(); });
        // The first look finds an empty survey to compare with, so it sets the watches and calls
        // the handler once without any change on disk.
        m_loop.request();
    }

private:
    Task<> look()
    {
        // The worker gets a copy of the folders and doesn't touch this object.
        Survey survey = co_await onWorker([folders = m_folders] { return Survey::of(folders); });
        if (survey == m_survey)
            co_return;

        // A watch stays with a file that has been replaced, so all are set anew. What changed meanwhile is found by
        // looking once more.
        if (const QStringList watched = m_watcher.directories() + m_watcher.files(); !watched.isEmpty())
            m_watcher.removePaths(watched);
        // The folders come first in the list, so the limit cuts off files before folders.
        m_watcher.addPaths(survey.paths.mid(0, mostWatches));
        // Stored before the next look is asked for: if nothing has changed by then, that look
        // finds an equal survey and the round ends.
        m_survey = std::move(survey);
        m_loop.request();
        m_handler();
    }

    CalendarFolders m_folders;
    std::function<void()> m_handler;
    Survey m_survey;
    QFileSystemWatcher m_watcher;
    // Declared last and so destroyed first, while the watcher and the survey that `look()` uses
    // still exist.
    RefreshLoop m_loop;
};

ICalShelfCalendarBackend::ICalShelfCalendarBackend(Clock& clock, CalendarFolders folders)
    : m_clock(clock)
    , m_folders(std::move(folders))
{
}

ICalShelfCalendarBackend::~ICalShelfCalendarBackend() = default;

ShelfCalendarAuthorization ICalShelfCalendarBackend::authorizationStatus() const
{
    return ShelfCalendarAuthorization::authorized;
}

Task<ShelfCalendarAuthorization> ICalShelfCalendarBackend::requestAccess()
{
    co_return authorizationStatus();
}

// A `FileError` from `sources()` passes through to the caller.
std::vector<ShelfCalendar> ICalShelfCalendarBackend::calendars() const
{
    std::vector<ShelfCalendar> found;
    std::ranges::transform(m_folders.sources(), std::back_inserter(found), calendarOf);
    return found;
}

std::vector<ShelfCalendarEvent> ICalShelfCalendarBackend::events(const QDateTime& from, const QDateTime& through,
                                                                 const ShelfCalendarSelection& selection) const
{
    std::vector<ShelfCalendarEvent> found;
    for (const CalendarFolders::Source& source : m_folders.sources()) {
        // Without a selection every calendar counts.
        if (selection && !selection->contains(source.identifier))
            continue;
        // Taken from the first file and kept for the rest, so all events of a source share one
        // colour.
        std::optional<AppearanceColor> color;
        for (const QString& path : source.files) {
            const ICalendarFile file(path);
            if (!color)
                color = colorOf(source, file);
            for (ShelfCalendarEvent& event : file.events(from, through)) {
                event.calendarID = source.identifier;
                event.color = *color;
                found.push_back(std::move(event));
            }
        }
    }
    // Events that start together keep the order of their sources and files.
    std::ranges::stable_sort(found, {}, &ShelfCalendarEvent::start);
    return found;
}

void ICalShelfCalendarBackend::startObservingChanges(std::function<void()> handler)
{
    // A second call replaces the earlier observer and its handler.
    m_observer = std::make_unique<Observer>(m_clock, m_folders, std::move(handler));
}

void ICalShelfCalendarBackend::stopObservingChanges()
{
    m_observer.reset();
}

} // namespace Pellmora
