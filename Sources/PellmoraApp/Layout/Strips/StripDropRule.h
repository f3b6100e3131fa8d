#pragma once

#include <PellmoraCore/Palette/PaletteItem.h>

#include <QUuid>

#include <optional>
#include <variant>

namespace Pellmora {

/// What a drop on a mirror strip brings: a running item, by its run-time id, or a new spacer or group.
using MirrorDrop = std::variant<QUuid, PaletteItem::Kind>;

/// The texts that a drag of the live mirror carries.
namespace StripDropRule {

[[nodiscard]] QString payload(const MirrorDrop& drop);
[[nodiscard]] std::optional<MirrorDrop> drop(QStringView payload);

} // namespace StripDropRule

/// The texts that a drag of the saved layout's board carries. One from the preview means nothing outside it.
namespace LayoutInteraction {

[[nodiscard]] QString payload(const QUuid& logicalID, bool isPreview);
/// The logical id of the entry that is dragged, if it is one of `entries`.
[[nodiscard]] std::optional<QUuid> sourceID(QStringView payload, bool isPreview,
                                            const std::vector<LayoutEntry>& entries);

} // namespace LayoutInteraction

} // namespace Pellmora
