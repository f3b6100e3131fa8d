#pragma once

#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class DiscoveryModel;
class ItemBindings;
class LayoutMirror;
class MenuBarImageModel;
class PresetCommands;
class PresetLibrary;
struct Trigger;

/// What the trigger editor says of the two things that a trigger does while it fires.
namespace TriggerActions {

/// What the two descriptions read.
struct Parts {
    const PresetLibrary& presetLibrary;
    const PresetCommands& presets;
    const LayoutMirror& mirror;
    const DiscoveryModel& discovery;
    const ItemBindings& bindings;
    const MenuBarImageModel& menuBarImages;
};

[[nodiscard]] ViewRecord describePreset(const Parts& parts, const Trigger& trigger);
[[nodiscard]] ViewRecord describeItems(const Parts& parts, const Trigger& trigger);

} // namespace TriggerActions

} // namespace Pellmora
