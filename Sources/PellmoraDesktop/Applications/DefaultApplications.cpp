/*
 * Picks the application for a MIME type from the XDG association lists, and falls back on the
 * types that desktop entries name. `associationLists` fixes the order of the files, `entriesIn`
 * turns one key of a list into identifiers, and `forType` walks the lists twice before it looks at
 * the entries. The first pass covers all lists before the second begins, so a default in a system
 * list beats a mere association in the user's.
 */
#include <PellmoraDesktop/Applications/DefaultApplications.h>

#include <PellmoraDesktop/Applications/InstalledApplications.h>
#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QStandardPaths>

namespace Pellmora::DefaultApplications {
namespace {

/// The association lists, most important first: the user's, then the system's; each desktop's own before the common
/// one.
QStringList associationLists()
{
    // With "ubuntu:GNOME" in the variable, each folder is asked for "ubuntu-mimeapps.list",
    // "gnome-mimeapps.list" and "mimeapps.list", in this order.
    QStringList desktops;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops.append(desktop.toLower() + u"-mimeapps.list"_s);
    desktops.append(u"mimeapps.list"_s);

    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        folders.append(folder);
    QStringList lists;
    for (const QString& folder : folders) {
        for (const QString& name : desktops)
            lists.append(QDir(folder).filePath(name));
    }
    return lists;
}

QStringList entriesIn(const KeyFile& list, const QString& mimeType)
{
    QStringList identifiers;
    for (QString entry : list.text(mimeType.toUtf8().constData()).split(u';', Qt::SkipEmptyParts)) {
        // The identifiers of installed applications lack this suffix of 8 characters, so it must
        // go before they are compared.
        if (entry.endsWith(".desktop"_L1))
            entry.chop(8);
        identifiers.append(entry);
    }
    return identifiers;
}

} // namespace

std::optional<QString> forType(const QString& mimeType, const InstalledApplications& installed)
{
    const QList<InstalledApplication> applications = installed.all();
    const auto isInstalled = [&](const QString& identifier) {
        return std::ranges::find(applications, identifier, &InstalledApplication::bundleIdentifier)
               != applications.end();
    };
    const QStringList lists = associationLists();
    for (const QString& path : lists) {
        for (const QString& identifier : entriesIn(KeyFile(path, "Default Applications"), mimeType)) {
            if (isInstalled(identifier))
                return identifier;
        }
    }
    QStringList removed;
    for (const QString& path : lists) {
        for (const QString& identifier : entriesIn(KeyFile(path, "Added Associations"), mimeType)) {
            if (isInstalled(identifier) && !removed.contains(identifier))
                return identifier;
        }
        // Appended only after this list's own associations were tried, so a removal counts for the
        // lists that follow and for the types that entries name, but not for this list or for a
        // default found above.
        removed.append(entriesIn(KeyFile(path, "Removed Associations"), mimeType));
    }
    for (const InstalledApplication& application : applications) {
        if (application.mimeTypes.contains(mimeType) && !removed.contains(application.bundleIdentifier))
            return application.bundleIdentifier;
    }
    return std::nullopt;
}

} // namespace Pellmora::DefaultApplications
