#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraCore/Presets/Preset.h>

/// Turns a preset and the saved layout into the entries to arrange. Presets neither place nor move group members.
namespace Pellmora::PresetRules {

/// The entries that realise the preset, from left to right: always hidden, hidden, visible. A saved entry that is not
/// among them stays where it is.
[[nodiscard]] std::vector<LayoutEntry> entries(const Preset& preset, const std::vector<LayoutEntry>& saved);

/// The preset with the saved items of `region` that it doesn't name yet, each beside its usual neighbours.
[[nodiscard]] Preset addingItemsNormally(ItemRegion region, Preset preset, const std::vector<LayoutEntry>& saved);

/// How many entries the preset sends to its `others` region without naming them.
[[nodiscard]] int othersCount(const Preset& preset, const std::vector<LayoutEntry>& saved);

/// None for an entry without an item key, which no preset can name.
[[nodiscard]] std::optional<KeyedItem> key(const LayoutEntry& entry);

} // namespace Pellmora::PresetRules
