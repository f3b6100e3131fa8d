/*
 * Does the file work behind `OwnedJSONFile`. Reading and writing both begin by refusing symbolic
 * links, and loading checks the version before it decodes the document. A refusal leaves the file
 * where it is, while a decoding error leads to the file being moved aside.
 */
#include <PellmoraCore/Storage/OwnedJSONFile.h>

#include <PellmoraFoundation/Files.h>

#include <QFileInfo>

#include <filesystem>

namespace Pellmora {
namespace {

using Kind = OwnedJSONFileFailure::Kind;

void checkOwnedPath(const QString& path)
{
    // The folder comes first, so when both are links the error names the folder.
    for (const QString& place : {QFileInfo(path).path(), path}) {
        if (QFileInfo(place).isSymbolicLink())
            throw OwnedJSONFileFailure(Kind::invalidOwnedPath, place);
    }
}

QString newBackupPath(const QFileInfo& file)
{
    // For settings.json the candidates are settings.corrupt.json, settings.corrupt-1.json,
    // settings.corrupt-2.json and so on, until one is not taken.
    const QString stem = file.path() + u'/' + file.completeBaseName() + u".corrupt"_s;
    QString candidate = stem + u".json"_s;
    for (int counter = 1; QFileInfo::exists(candidate); ++counter)
        candidate = u"%1-%2.json"_s.arg(stem, QString::number(counter));
    return candidate;
}

} // namespace

OwnedJSONFileFailure::OwnedJSONFileFailure(Kind kind, const QString& path)
    // In the interface's own language, since the users put the reason into their sentences.
    : Error((kind == Kind::newerVersion ? u"由更新版本的 Pellmora 写成：%@"_s : u"是符号链接：%@"_s)
                .replace(u"%@"_s, path))
    , m_kind(kind)
{
}

std::optional<QByteArray> OwnedFiles::read(const QString& path)
{
    checkOwnedPath(path);
    return Files::read(path);
}

void OwnedFiles::write(const QString& path, QByteArrayView contents)
{
    // Checked before any folder is created, so a refused path leaves nothing new on disk.
    checkOwnedPath(path);
    Files::createFolders(QFileInfo(path).path());
    Files::writeAtomically(path, contents);
}

void OwnedFiles::refuseNewerVersion(const Json::Reader& document, qint64 currentVersion, const QString& path)
{
    // Without a readable version this is empty, and an empty optional compares below every number,
    // so the document passes.
    const auto version = document.member("version").and_then(Json::tryRead<qint64>);
    if (version > currentVersion)
        throw OwnedJSONFileFailure(Kind::newerVersion, path);
}

QString OwnedFiles::moveAside(const QString& path)
{
    const QString backup = newBackupPath(QFileInfo(path));
    std::error_code failure;
    std::filesystem::rename(path.toStdString(), backup.toStdString(), failure);
    if (failure)
        throw FileError(path, failure);
    return backup;
}

} // namespace Pellmora
