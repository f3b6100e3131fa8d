/*
 * Turns what an item says about its icon into images, in two stages. Loading reads files and
 * scales pictures without touching QIcon, and RemoteTrayItem runs it on a worker; a file that can
 * be read wins, otherwise the theme name and the pixmaps are both kept. Converting to a status
 * image then tries the theme first and falls back to the images.
 */
#include <PellmoraDesktop/Tray/TrayIcon.h>

#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>

#include <QDirIterator>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace Pellmora {
namespace {

/// A standard icon's side in pixels at the usual scales. Nothing larger is kept.
constexpr std::array drawnSides{18, 36, 72};

constexpr qint64 maximumFileSize = 2 * 1024 * 1024;
constexpr int maximumFilesSearched = 5000;
constexpr qsizetype maximumFilesRead = 8;
constexpr auto symbolicSuffix = "-symbolic"_L1;

// Shrinks only, and keeps the proportions: 144 by 96 becomes 72 by 48, while 22 by 22 stays as it
// is.
QImage reduced(const QImage& image)
{
    constexpr int side = drawnSides.back();
    if (image.width() <= side && image.height() <= side)
        return image;
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QList<QImage> readDrawing(const QString& path, QSize proportions)
{
    QList<QImage> images;
    for (const int side : drawnSides) {
        QImageReader reader(path, "svg");
        // Proportions of 200 by 100 give 18 by 9, 36 by 18 and 72 by 36. A very flat drawing, say
        // 1000 by 10, would round to a height of 0 at side 18, so each side is at least one pixel.
        reader.setScaledSize(proportions.scaled(side, side, Qt::KeepAspectRatio).expandedTo({1, 1}));
        images.append(reader.read());
    }
    return images;
}

QList<QImage> readFile(const QString& path)
{
    static const QByteArrayList rasterFormats{"png", "xpm", "jpeg", "ico"};

    const QFileInfo file(path);
    if (!file.isFile() || file.size() > maximumFileSize)
        return {};
    QImageReader reader(path);
    // The content decides, not the suffix, so a misnamed file is still read and the list of
    // formats below holds for what is really inside.
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format == "svg")
        return readDrawing(path, reader.size());
    if (!rasterFormats.contains(format))
        return {};
    const QSize size = reader.size();
    // The size is checked before the picture is decoded, so that an oversized one costs no memory.
    if (std::max(size.width(), size.height()) > TrayItemProperties::maximumPixmapSide)
        return {};
    return {reduced(reader.read())};
}

/// An item's own folder may be flat or laid out as a theme, and seldom has an index.
QList<QImage> readFromFolder(const QString& folder, const QString& name)
{
    QList<QImage> images;
    // The empty suffix is for names that already carry their extension.
    for (const QString& suffix : {u".svg"_s, u".png"_s, u".xpm"_s, QString()}) {
        if (images = readFile(folder + u'/' + name + suffix); !images.isEmpty())
            return images;
    }

    qsizetype filesRead = 0;
    QDirIterator files(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Both limits keep a huge folder from holding up the icon. Folders count as searched too, and
    // a match counts as read even if it gave no image.
    for (int searched = 0; searched < maximumFilesSearched && filesRead < maximumFilesRead && files.hasNext();
         ++searched) {
        const QFileInfo file = files.nextFileInfo();
        // Only the last extension is cut off, so "org.app.svg" matches the name "org.app".
        if (file.completeBaseName() == name) {
            images += readFile(file.filePath());
            ++filesRead;
        }
    }
    return images;
}

// A slash could lead out of the folder, and a leading colon would mean a Qt resource.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.startsWith(u':');
}

QList<QImage> readNamedFiles(const TrayIconSource& source)
{
    QList<QImage> images;
    if (source.name.startsWith(u'/'))
        images = readFile(source.name);
    else if (isPlainName(source.name) && source.themePath.startsWith(u'/'))
        images = readFromFolder(source.themePath, source.name);
    // A picture that fails to decode is a null image. Left in, it would count as found and keep
    // load from falling back.
    images.removeAll(QImage());
    return images;
}

} // namespace

TrayIcon TrayIcon::load(const TrayIconSource& source)
{
    TrayIcon icon;
    icon.images = readNamedFiles(source);
    if (!icon.images.isEmpty()) {
        // Looks at the file's own name, so a folder called "x-symbolic" does not make its icons
        // symbolic.
        icon.isSymbolic = QFileInfo(source.name).fileName().contains(symbolicSuffix);
        return icon;
    }
    icon.themeName = source.name;
    for (const QImage& pixmap : source.pixmaps)
        icon.images.append(reduced(pixmap));
    return icon;
}

StatusImage TrayIcon::fromTheme(const QString& name)
{
    // Under a bare window manager Qt picks no theme, while programs still count on the standard names.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == u"hicolor")
        QIcon::setThemeName(u"Adwaita"_s);

    StatusImage image;
    // The name as given goes first: "mail" is preferred to "mail-symbolic", and only the latter
    // becomes a template.
    for (const QString& candidate : {name, QString(name + symbolicSuffix)}) {
        if (isPlainName(name) && QIcon::hasThemeIcon(candidate)) {
            image.icon = QIcon::fromTheme(candidate);
            image.isTemplate = candidate.endsWith(symbolicSuffix);
            break;
        }
    }
    if (image.isTemplate) // Symbolic icons are drawn for this grid.
        image.size = {16, 16};
    return image;
}

StatusImage TrayIcon::toStatusImage() const
{
    // For an icon read from files, load sets no theme name, so this finds nothing and the images
    // are used.
    StatusImage image = fromTheme(themeName);
    if (!image.isNull())
        return image;
    image.icon = imageIcon(images);
    image.isTemplate = isSymbolic;
    return image;
}

} // namespace Pellmora
