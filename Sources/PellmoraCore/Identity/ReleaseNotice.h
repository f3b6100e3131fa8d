#pragma once

#include <QString>

#include <optional>

/// Decides whether the notice about what is new in this version is due.
namespace Pellmora::ReleaseNotice {

/// The default that holds the last version whose notice was shown, or else the one first installed.
inline constexpr QLatin1StringView announcedVersionKey{"PellmoraAnnouncedVersion"};

/// True for a higher major or minor version. A patch release and a fresh installation are not greeted.
[[nodiscard]] bool announces(const QString& current, const std::optional<QString>& lastAnnounced);

} // namespace Pellmora::ReleaseNotice
