#pragma once

#include <PellmoraFoundation/Error.h>

#include <optional>
#include <system_error>

namespace Pellmora {

/// The file system refused something. The reason names the path and the system's explanation.
class FileError : public Error {
public:
    FileError(const QString& path, std::error_code code);

    [[nodiscard]] std::error_code code() const noexcept { return m_code; }

private:
    std::error_code m_code;
};

/// Whole files, read and written so that a failure loses nothing. Everything here throws `FileError`.
namespace Files {

inline constexpr unsigned privateFileMode = 0600;
inline constexpr unsigned privateFolderMode = 0700;

/// Nothing if there is no such file.
[[nodiscard]] std::optional<QByteArray> read(const QString& path);

/// Afterwards, even after a crash, the path holds either its old contents or the new ones, whole.
/// The contents are never readable under a wider mode than `mode`.
void writeAtomically(const QString& path, QByteArrayView contents, unsigned mode = privateFileMode);

/// Removes the temporary files that a crash in the middle of `writeAtomically` has left in the folder, as far as it
/// can.
void removeUnfinishedWrites(const QString& folder);

/// A file that does not exist counts as removed.
void remove(const QString& path);

/// Creates the folder and its missing parents with `mode`. Existing folders stay as they are.
void createFolders(const QString& path, unsigned mode = privateFolderMode);

} // namespace Files
} // namespace Pellmora
