#pragma once

#include <QString>

/// Gets a copy of Pellmora that was unpacked somewhere into "~/Applications", where it can update itself.
namespace Pellmora::ApplicationsFolder {

struct Moved {
    QString destination;
    bool removedOriginal = false; ///< The bundle at the old place went to the Trash.

    bool operator==(const Moved&) const = default;
};

[[nodiscard]] QString destinationDirectory();

/// False inside the Applications folder, and for an installation under a system prefix or "~/.local".
[[nodiscard]] bool needsMove(const QString& bundlePath, const QString& home);

/// Copies the bundle into `directory`. An older copy there, and then the original, go to the Trash.
/// A failure throws and leaves the original in place. Blocks while it copies.
Moved move(const QString& bundlePath, const QString& directory);

/// Starts the bundle's program once the given process has ended. Throws if that can't be arranged.
void relaunch(const QString& bundlePath, std::int32_t processID);

} // namespace Pellmora::ApplicationsFolder
