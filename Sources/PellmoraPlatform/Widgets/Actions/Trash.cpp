#include <PellmoraPlatform/Widgets/Actions/Trash.h>

#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Literals.h>

#include <QDir>
#include <QStandardPaths>
#include <QStorageInfo>

#include <unistd.h>

#include <filesystem>

namespace Pellmora::Trash {
namespace {

namespace fs = std::filesystem;

/// On a volume that others can write to, a link could lead anywhere.
bool isOwnFolder(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isDir() && folder.ownerId() == getuid() && folder.canonicalFilePath() == QDir::cleanPath(path);
}

/// A path object, since a file's name need not be valid text.
std::vector<fs::path> entries(const fs::path& folder, std::error_code& failure)
{
    std::vector<fs::path> found;
    if (std::error_code missing; !fs::is_directory(fs::symlink_status(folder, missing)))
        return found;
    for (fs::directory_iterator entry(folder, failure); entry != fs::directory_iterator(); entry.increment(failure))
        found.push_back(entry->path());
    return found;
}

} // namespace

QString homeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Trash"_L1;
}

QStringList folders()
{
    QStringList found;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        for (const auto prefix : {"/.Trash/"_L1, "/.Trash-"_L1})
            found << volume.rootPath() + prefix + QString::number(getuid());
    }
    found.removeIf(std::not_fn(isOwnFolder));
    found.prepend(homeFolder());
    return found;
}

void empty(const QStringList& trashFolders)
{
    std::optional<FileError> firstFailure;
    const auto succeeded = [&](const fs::path& path, std::error_code failure) {
        if (failure && !firstFailure)
            firstFailure.emplace(QFile::decodeName(path.c_str()), failure);
        return !failure;
    };

    for (const QString& folder : trashFolders) {
        const fs::path trash = QFile::encodeName(folder).toStdString();
        std::error_code failure;
        const std::vector<fs::path> items = entries(trash / "files", failure);
        succeeded(trash, failure);
        for (const fs::path& item : items) {
            // An item that stays keeps its note, so that it can still be put back.
            if (fs::remove_all(item, failure); succeeded(item, failure))
                fs::remove(trash / "info" / (item.filename() += ".trashinfo"), failure);
        }
        fs::remove(trash / "directorysizes", failure);
    }
    if (firstFailure)
        throw *firstFailure;
}

} // namespace Pellmora::Trash
