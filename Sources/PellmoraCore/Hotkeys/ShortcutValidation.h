#pragma once

#include <PellmoraCore/Hotkeys/KeyShortcut.h>
#include <PellmoraFoundation/Error.h>

namespace Pellmora {

/// Why a shortcut may not be bound. Its reason is the sentence for the user.
class ShortcutValidationError : public Error {
public:
    enum class Kind { duplicate, missingModifier, invalidKey, unknownModifiers, reserved };

    explicit ShortcutValidationError(Kind kind, std::optional<HotkeyAction> holder = {});

    [[nodiscard]] Kind kind() const { return m_kind; }

    /// For a duplicate, the action that has the combination.
    [[nodiscard]] std::optional<HotkeyAction> holder() const { return m_holder; }

private:
    Kind m_kind;
    std::optional<HotkeyAction> m_holder;
};

/// The one set of rules for recording, saving and registering a shortcut.
namespace ShortcutValidation {

/// Throws `ShortcutValidationError`. What `existing` holds for `action` itself does not count.
void validate(const KeyShortcut& shortcut, HotkeyAction action, const HotkeyBindings& existing);

} // namespace ShortcutValidation

} // namespace Pellmora
