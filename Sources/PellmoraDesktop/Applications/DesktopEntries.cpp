/*
 * Finds the desktop entry files in the XDG application folders, parses them and caches the result.
 * `all` compares the folders' modification times with those of the last call and returns the
 * cached list when they agree. Otherwise `entryPaths` picks one file for each identifier, and
 * `readEntry` turns it into an application or drops it. Picking comes before reading, so a hidden
 * entry in an earlier folder also hides a later folder's entry with the same identifier.
 */
#include <PellmoraDesktop/Applications/DesktopEntries.h>

#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraFoundation/Literals.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Pellmora {
namespace {

constexpr auto suffix = ".desktop"_L1;

/// Without the field codes, which stand for documents, and without the markers that sandboxes put around those.
QStringList withoutDocuments(QStringList command)
{
    static const QRegularExpression placeholder(uR"((?<!%)%[a-zA-Z]|^@@u?$)"_s);
    // An argument goes as a whole: "--file=%f" is dropped, while "100%%d" stays and becomes
    // "100%d". Unescaping must come last, or its result would pass for a field code.
    command.removeIf([](const QString& argument) { return argument.contains(placeholder); });
    return command.replaceInStrings(u"%%"_s, u"%"_s);
}

std::optional<InstalledApplication> readEntry(const QString& identifier, const QString& path)
{
    const KeyFile entry(path);
    if (entry.text("Type") != "Application"_L1 || entry.flag("Hidden"))
        return std::nullopt;
    const QString name = entry.localizedText("Name");
    return InstalledApplication{.bundleIdentifier = identifier,
                                .name = name.isEmpty() ? identifier : name,
                                .iconName = entry.text("Icon"),
                                .path = path,
                                .command = withoutDocuments(entry.command("Exec")),
                                .workingDirectory = entry.text("Path"),
                                .windowClass = entry.text("StartupWMClass"),
                                .categories = entry.text("Categories").split(u';', Qt::SkipEmptyParts),
                                .mimeTypes = entry.text("MimeType").split(u';', Qt::SkipEmptyParts),
                                .runsInTerminal = entry.flag("Terminal"),
                                .isListed = !entry.flag("NoDisplay")};
}

/// Of two entries with one identifier, that in the earlier folder counts.
std::map<QString, QString> entryPaths(const QStringList& folders)
{
    // The map sorts by identifier, which gives `all` its promised order.
    std::map<QString, QString> paths;
    for (const QString& folder : folders) {
        QDirIterator files(folder, {u'*' + suffix}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // "kde/viewer.desktop" gets the identifier "kde-viewer". `try_emplace` leaves a path
            // that is already there, so the order of the folders decides.
            paths.try_emplace(QDir(folder).relativeFilePath(path).chopped(suffix.size()).replace(u'/', u'-'), path);
        }
    }
    return paths;
}

} // namespace

QList<InstalledApplication> DesktopEntries::all() const
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QList<QDateTime> dates;
    for (const QString& folder : folders)
        dates.append(QFileInfo(folder).lastModified());
    // The exchange stores the new dates and yields the old ones for the comparison. Before the
    // first call those are an empty list, which differs as soon as there is a folder.
    if (std::exchange(m_folderDates, dates) == dates)
        return m_applications;

    m_applications.clear();
    for (const auto& [identifier, path] : entryPaths(folders)) {
        if (auto application = readEntry(identifier, path))
            m_applications.append(std::move(*application));
    }
    return m_applications;
}

} // namespace Pellmora
