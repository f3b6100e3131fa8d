#pragma once

#include <PellmoraCore/Triggers/Trigger.h>

namespace Pellmora {

/// What the settings window calls a trigger that has no name of its own.
[[nodiscard]] QString defaultName(const Trigger& trigger);
/// The user's name for it, or else the default one.
[[nodiscard]] QString displayName(const Trigger& trigger);

/// For the menu that adds a condition, and for its card.
[[nodiscard]] QString title(TriggerCondition::Kind kind);
[[nodiscard]] QString cardTitle(TriggerCondition::Kind kind);

} // namespace Pellmora
