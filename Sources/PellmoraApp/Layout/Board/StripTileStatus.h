#pragma once

#include <PellmoraApp/Preview/PreviewScenario.h>

#include <QString>

#include <optional>

/// What a tile says about the identity of its entry. All texts are translated ones.
namespace Pellmora::StripTileStatus {

/// The few words for the tile's corner. None for an entry that is in order.
[[nodiscard]] std::optional<QString> badge(const QString& status);
/// The status that a sample entry has in a situation of the preview.
[[nodiscard]] std::optional<QString> previewText(const QString& title, PreviewScenario scenario);

} // namespace Pellmora::StripTileStatus
