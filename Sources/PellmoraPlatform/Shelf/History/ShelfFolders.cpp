/*
 * Resolves the download and screenshot folders from Qt's standard locations, with a look at the
 * disk only for the second.
 */
#include <PellmoraPlatform/Shelf/History/ShelfFolders.h>

#include <PellmoraFoundation/Literals.h>

#include <QFileInfo>
#include <QStandardPaths>

namespace Pellmora::ShelfFolders {

QString downloads()
{
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

QString screenshots()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString screenshots = pictures + u"/Screenshots"_s;
    // A plain file of that name doesn't count, and nothing is created here.
    return QFileInfo(screenshots).isDir() ? screenshots : pictures;
}

} // namespace Pellmora::ShelfFolders
