/*
 * Installs a bundle by copying it into a staging folder beside the destination and renaming that
 * into place. Both the source and a bundle already at the destination must hold nothing but
 * Pellmora's files. The copy is complete before the older bundle goes to the Trash, and the
 * original follows last. Relaunching is a separate step, left to a shell that outlives this
 * process.
 */
#include <PellmoraPlatform/Installation/ApplicationsFolder.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Identity/Bundle.h>
#include <PellmoraPlatform/Installation/StagingFolder.h>

#include <QDir>
#include <QProcess>

#include <filesystem>

namespace Pellmora::ApplicationsFolder {
namespace {

constexpr auto folderName = "/Applications"_L1;

QString resolved(const QString& path)
{
    // The canonical path follows links but is empty for a path that does not exist, such as a new
    // destination, which is then only tidied.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

void requireOnlyPellmora(const QString& path)
{
    if (!Bundle{path}.holdsOnlyPellmora())
        throw Error(L10n::fill(u"“%@”里还有不属于 Pellmora 的文件，没有改动它。", path));
}

void copyContents(const QString& source, const QString& target)
{
    using enum std::filesystem::copy_options;
    std::error_code failure;
    // Links are copied as links, so the bundle's inner structure is kept.
    std::filesystem::copy(source.toStdString(), target.toStdString(), recursive | copy_symlinks, failure);
    if (failure)
        throw FileError(source, failure);
}

void trash(const QString& path)
{
    if (QFile file(path); !file.moveToTrash())
        throw Error(u"%1: %2"_s.arg(path, file.errorString()));
}

} // namespace

QString destinationDirectory()
{
    return QDir::homePath() + folderName;
}

bool needsMove(const QString& bundlePath, const QString& home)
{
    // The slash at the end makes whole folder names count: "/opt/x/" lies in "/opt/", but
    // "/optional/x/" does not.
    const QString path = resolved(bundlePath) + u'/';
    const QStringList settled{home + folderName, home + "/.local"_L1, u"/usr"_s, u"/opt"_s,
                              u"/app"_s,         u"/nix"_s,           u"/snap"_s};
    return std::ranges::none_of(settled,
                                [&](const QString& folder) { return path.startsWith(resolved(folder) + u'/'); });
}

Moved move(const QString& bundlePath, const QString& directory)
{
    const QString source = resolved(bundlePath);
    const QString destination = QDir(directory).filePath(QFileInfo(source).fileName());
    // A bundle already in place must leave here, or it would be trashed below as its own older
    // copy.
    if (resolved(destination) == source)
        return {.destination = destination};

    requireOnlyPellmora(source);
    const StagingFolder staging(destination);
    copyContents(source, staging.path());
    // The plain rename below can't replace a folder with contents, so the place is emptied first.
    if (QFileInfo::exists(destination)) {
        requireOnlyPellmora(destination);
        trash(destination);
    }
    staging.moveIntoPlace();
    // Failing to trash the original does not throw, as the new copy is already in place. The
    // result reports it.
    return {.destination = destination, .removedOriginal = QFile::moveToTrash(source)};
}

void relaunch(const QString& bundlePath, std::int32_t processID)
{
    // The path travels as an argument, never as part of the script.
    const auto script = uR"(while kill -0 "$1" 2>/dev/null; do sleep 0.2; done; exec "$2")"_s;
    // "sh" fills `$0`, which makes the process ID `$1` and the program `$2`. `kill -0` sends no
    // signal and only tests for the process, and `exec` puts the program in the shell's place.
    const QStringList arguments{u"-c"_s, script, u"sh"_s, QString::number(processID),
                                Bundle{bundlePath}.executablePath()};
    if (!QProcess::startDetached(u"/bin/sh"_s, arguments, QDir::rootPath()))
        throw Error(u"没能安排 Pellmora 重新打开。"_s);
}

} // namespace Pellmora::ApplicationsFolder
