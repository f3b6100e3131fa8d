/*
 * Lists the calendars on disk as sources, each with its files and, where given, a name and a
 * colour. `sources()` reads two roots under the data folder, the plain one and Evolution's, and
 * looks in the configuration folder for Evolution's descriptions. `pathsToWatch()` walks the same
 * roots, so that a change to what `sources()` lists can be noticed.
 */
#include <PellmoraPlatform/Shelf/Calendar/CalendarFolders.h>

#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraDesktop/Applications/ProcessFiles.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QStandardPaths>

namespace Pellmora {
namespace {

using Source = CalendarFolders::Source;

constexpr auto ownFolder = "/calendars"_L1;
constexpr auto evolutionFolder = "/evolution/calendar"_L1;

// Sorting by name keeps the order the same between calls. A missing folder gives an empty list.
QFileInfoList calendarFiles(const QString& folder)
{
    return QDir(folder).entryInfoList({u"*.ics"_s}, QDir::Files, QDir::Name);
}

QFileInfoList subfolders(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList paths(const QFileInfoList& entries)
{
    QStringList found;
    for (const QFileInfo& entry : entries)
        found << entry.filePath();
    return found;
}

/// The layout that synchronisation tools write: a file for each event, and one each for the name and the colour.
Source folderSource(const QFileInfo& folder)
{
    // A missing note gives an empty string, which leaves the choice to the caller.
    const auto note = [&](const QString& name) {
        const QFileInfo file(QDir(folder.filePath()), name);
        return file.isFile() ? ProcessFiles::contents(file.filePath()).trimmed() : QString();
    };
    return {folder.fileName(), paths(calendarFiles(folder.filePath())), note(u"displayname"_s), note(u"color"_s)};
}

Source evolutionSource(const QFileInfo& folder, const QString& configHome)
{
    // The folder and its description differ in name here: "system" is described in
    // "system-calendar.source".
    const QString name = folder.fileName() == "system"_L1 ? u"system-calendar"_s : folder.fileName();
    const QString description = configHome + "/evolution/sources/"_L1 + name + ".source"_L1;
    return {"evolution/"_L1 + folder.fileName(), paths(calendarFiles(folder.filePath())),
            KeyFile(description, "Data Source").localizedText("DisplayName"),
            KeyFile(description, "Calendar").text("Color")};
}

// If just "/a" exists, "/a/b/c" becomes "/a". A path that is its own parent, such as the root,
// ends the loop.
QString nearestExisting(QString path)
{
    while (!QFileInfo::exists(path) && path != QFileInfo(path).path())
        path = QFileInfo(path).path();
    return path;
}

} // namespace

CalendarFolders CalendarFolders::standard()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

std::vector<Source> CalendarFolders::sources() const
{
    // An unreadable folder would list as empty and look like a user without calendars, so it is
    // reported.
    if (const QFileInfo folder(dataHome + ownFolder); folder.exists() && !folder.isReadable())
        throw FileError(folder.filePath(), std::make_error_code(std::errc::permission_denied));

    std::vector<Source> found;
    for (const QFileInfo& file : calendarFiles(dataHome + ownFolder))
        found.push_back({file.fileName(), {file.filePath()}});
    for (const QFileInfo& folder : subfolders(dataHome + ownFolder))
        found.push_back(folderSource(folder));
    for (const QFileInfo& folder : subfolders(dataHome + evolutionFolder)) {
        // An Evolution folder without ".ics" files is left out, whereas an empty folder of the
        // plain kind is still a calendar.
        if (Source source = evolutionSource(folder, configHome); !source.files.isEmpty())
            found.push_back(std::move(source));
    }
    return found;
}

QStringList CalendarFolders::pathsToWatch() const
{
    QStringList folders;
    QStringList files;
    for (const QString& root : QStringList{dataHome + ownFolder, dataHome + evolutionFolder}) {
        const QStringList inner = paths(subfolders(root));
        folders << nearestExisting(root) << inner;
        for (const QString& folder : QStringList{root} + inner)
            files << paths(calendarFiles(folder));
    }
    // When both roots are missing, they may lead to the same existing parent.
    folders.removeDuplicates();
    return folders + files;
}

} // namespace Pellmora
