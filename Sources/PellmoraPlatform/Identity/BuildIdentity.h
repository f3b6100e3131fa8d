#pragma once

#include <QString>

namespace Pellmora {

/// Which build is running, for diagnostic reports.
struct BuildIdentity {
    QString bundlePath;
    QString codeHash;
    QString signature; ///< A sentence that names the kind of code signature.

    /// Programs carry no code signature on this system, so only the path tells builds apart.
    [[nodiscard]] static BuildIdentity current();

    bool operator==(const BuildIdentity&) const = default;
};

} // namespace Pellmora
