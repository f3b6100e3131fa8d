#pragma once

#include <QString>

#include <optional>

/// Decides whether the notice about what is new in this version is due.
namespace Pellmora::ReleaseNotice {

/// True for a higher major or minor version. A patch release and a fresh installation are not greeted.
[[nodiscard]] bool announces(const QString& current, const std::optional<QString>& lastAnnounced);

} // namespace Pellmora::ReleaseNotice
