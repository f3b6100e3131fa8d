#pragma once

#include <PellmoraCore/Layout/KeyedItem.h>

#include <optional>

/// The text that stands for a piece of the preset editor while it is dragged.
namespace Pellmora::PresetPayload {

/// The marker for all the items that the preset doesn't name.
inline constexpr QLatin1StringView others{"pellmora.preset.others"};

[[nodiscard]] QString of(const KeyedItem& item);
/// None for any other text.
[[nodiscard]] std::optional<KeyedItem> item(QStringView payload);

} // namespace Pellmora::PresetPayload
