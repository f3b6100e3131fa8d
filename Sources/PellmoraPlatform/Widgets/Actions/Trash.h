#pragma once

#include <QStringList>

/// The user's trash, as the XDG lays it out. Everything here blocks.
namespace Pellmora::Trash {

[[nodiscard]] QString homeFolder();

/// The home trash and those of the mounted volumes, where they exist.
[[nodiscard]] QStringList folders();

/// Deletes all that can be deleted, without following links, and then throws `FileError` for what could not.
void empty(const QStringList& trashFolders);

} // namespace Pellmora::Trash
