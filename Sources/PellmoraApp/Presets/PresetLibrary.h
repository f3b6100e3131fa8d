#pragma once

#include <PellmoraCore/Presets/Preset.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

namespace Pellmora {

class AppDocument;
class DiscoveryModel;
class ItemBindings;
class ItemGroups;
class LayoutMirror;
class PresetCommands;

/// The stored presets as the pages and the menu need them: what to call them, how to store and delete them, and which
/// running items they can name.
class PresetLibrary {
public:
    struct Menu {
        std::vector<Preset> presets;
        std::optional<QUuid> applied;
    };

    /// The configuration that stores the presets, and the running items that they name.
    struct Parts {
        AppDocument& document;
        const PresetCommands& presets;
        const ItemBindings& bindings;
        const LayoutMirror& mirror;
        const ItemGroups& groups;
        const DiscoveryModel& discovery;
    };

    explicit PresetLibrary(Parts parts);

    [[nodiscard]] static QString presetName(const Preset& preset);
    [[nodiscard]] static QString presetNote(const Preset& preset);
    /// Always one that can be drawn.
    [[nodiscard]] static QString presetSymbol(const Preset& preset);

    /// In the user's order.
    [[nodiscard]] const std::vector<Preset>& stored() const;
    /// None while there is nothing to offer.
    [[nodiscard]] std::optional<Menu> presetMenu() const;

    /// Not stored yet, and named with the first free number.
    [[nodiscard]] Preset newPreset() const;
    bool savePreset(const Preset& preset);
    [[nodiscard]] std::optional<QString> presetDeletionRefusal(const Preset& preset) const;
    bool deletePreset(QUuid id);

    /// Unlike a group or a trigger, a preset can name our own spacers and groups.
    [[nodiscard]] std::optional<KeyedItem> presetItem(const DiscoveredItem& item) const;
    /// The running items that a preset can place, from left to right.
    [[nodiscard]] QList<DiscoveredItem> presetCandidates() const;
    [[nodiscard]] std::optional<DiscoveredItem> presetObservation(const KeyedItem& item) const;

private:
    bool refuse(const QString& sentence);

    Parts m_parts;
};

} // namespace Pellmora
