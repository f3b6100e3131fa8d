/*
 * Looks up installed applications by identifier and turns icon names into icons. `find` searches
 * the list that the virtual `all` returns, and `name` builds on `find`. `applicationIcon` takes an
 * absolute path as a file, asks the icon theme for other names, and leaves what the theme lacks to
 * `unthemedIcon`.
 */
#include <PellmoraDesktop/Applications/InstalledApplications.h>

#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QIcon>
#include <QStandardPaths>

namespace Pellmora {
namespace {

QIcon iconFromFile(const QString& path)
{
    // A missing file or a folder gives a null icon, which `unthemedIcon` takes as the sign to go
    // on.
    return QFileInfo(path).isFile() ? QIcon(path) : QIcon();
}

/// For desktops that name no icon theme, and for icons that belong to none.
QIcon unthemedIcon(const QString& name)
{
    QIcon icon;
    for (const auto* folder : {"icons/hicolor/scalable/apps/", "icons/hicolor/256x256/apps/",
                               "icons/hicolor/128x128/apps/", "icons/hicolor/48x48/apps/", "pixmaps/"}) {
        // The empty suffix serves names that carry their own extension, such as "viewer.png".
        for (const auto* suffix : {".svg", ".png", ".xpm", ""}) {
            const QString relative = QLatin1StringView(folder) + name + QLatin1StringView(suffix);
            icon = iconFromFile(QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative));
            if (!icon.isNull())
                return icon;
        }
    }
    return icon;
}

} // namespace

std::optional<InstalledApplication> InstalledApplications::find(const QString& bundleIdentifier) const
{
    const auto applications = all();
    const auto found = std::ranges::find(applications, bundleIdentifier, &InstalledApplication::bundleIdentifier);
    return found == applications.end() ? std::nullopt : std::optional(*found);
}

QString InstalledApplications::name(const QString& bundleIdentifier) const
{
    const auto application = find(bundleIdentifier);
    return application ? application->name : bundleIdentifier;
}

QIcon applicationIcon(const QString& iconName)
{
    if (iconName.isEmpty())
        return {};
    if (QDir::isAbsolutePath(iconName))
        return iconFromFile(iconName);
    return QIcon::hasThemeIcon(iconName) ? QIcon::fromTheme(iconName) : unthemedIcon(iconName);
}

} // namespace Pellmora
