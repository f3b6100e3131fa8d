/*
 * Creates a uniquely named folder in the destination's own parent, so that one rename can put it
 * in place, and deletes whatever the staging path holds at the end.
 */
#include <PellmoraPlatform/Installation/StagingFolder.h>

#include <PellmoraFoundation/Files.h>
#include <PellmoraFoundation/Text.h>

#include <QDir>

#include <fcntl.h>

#include <cstdio>

namespace Pellmora {

StagingFolder::StagingFolder(const QString& destination)
    : m_destination(destination)
{
    constexpr unsigned readableByAll = 0755;
    const QFileInfo place(destination);
    // For `/a/B` this gives `/a/.B.` followed by a fresh UUID.
    m_path = u"%1/.%2.%3"_s.arg(place.path(), place.fileName(), Text::uuidString(QUuid::createUuid()));
    Files::createFolders(m_path, readableByAll);
}

StagingFolder::~StagingFolder()
{
    // After `exchange`, this path holds the former destination, which is deleted here.
    QDir(m_path).removeRecursively();
}

void StagingFolder::moveIntoPlace() const
{
    rename(0);
}

void StagingFolder::exchange() const
{
    rename(RENAME_EXCHANGE);
}

void StagingFolder::rename(unsigned flags) const
{
    if (renameat2(AT_FDCWD, QFile::encodeName(m_path), AT_FDCWD, QFile::encodeName(m_destination), flags) != 0)
        throw FileError(m_destination, {errno, std::generic_category()});
}

} // namespace Pellmora
