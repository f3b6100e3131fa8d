#pragma once

#include <PellmoraCore/Presets/Preset.h>

namespace Pellmora {

/// The preference group that holds the presets, in the user's order.
struct PresetPreferences {
    std::vector<Preset> presets = Preset::builtIns();
    /// Whether `lastApplied` is applied again at the next launch.
    bool applyOnLaunch = false;
    std::optional<QUuid> lastApplied{};

    /// The first preset with that id, or null.
    [[nodiscard]] const Preset* preset(std::optional<QUuid> id) const;

    void describe(Json::Fields& fields);
    bool operator==(const PresetPreferences&) const = default;
};

} // namespace Pellmora
