#pragma once

#include <PellmoraPlatform/Discovery/DiscoverySnapshot.h>

namespace Pellmora {

/// What the last read of the menu bar saw, and under which permissions and build. It holds counts and no names, and
/// is written for people to inspect: nothing reads it back.
struct ProbeReport {
    DiscoverySnapshot snapshot;
    std::optional<bool> eventPostingTrusted;
    std::optional<bool> eventListeningTrusted;
    bool knownManagerConflict = false;

    /// Replaces "probe-report.json" in an existing folder, or throws. It blocks, so call it on a worker.
    void write(const QString& supportFolder) const;
};

} // namespace Pellmora
