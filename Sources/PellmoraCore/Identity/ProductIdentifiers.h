#pragma once

#include <QString>

/// The names by which the desktop knows Pellmora.
namespace Pellmora::ProductIdentifiers {

inline const QString application = QStringLiteral("io.kestu.pellmora");

/// The companion program whose items the developer's move check swaps.
inline const QString fixture = QStringLiteral("io.kestu.pellmora.fixture");

/// The name of something that belongs to Pellmora, such as a keyring service or a drag type.
[[nodiscard]] inline QString scoped(const QString& suffix)
{
    return application + u'.' + suffix;
}

} // namespace Pellmora::ProductIdentifiers
