/*
 * Decides whether a shortcut may be bound to an action. The checks run from the shortcut itself to
 * its surroundings: modifiers, key, reserved combinations and finally the other bindings. The
 * first rule broken throws an error that carries its kind and the sentence for the user.
 */
#include <PellmoraCore/Hotkeys/ShortcutValidation.h>

#include <PellmoraFoundation/Text.h>

#include <algorithm>

namespace Pellmora {
namespace {

using Kind = ShortcutValidationError::Kind;
using Modifiers = ShortcutModifiers;

// At least one of these is required; shift alone is not enough.
constexpr Modifiers strongModifiers = Modifiers::command | Modifiers::option | Modifiers::control;
constexpr Modifiers knownModifiers = strongModifiers | Modifiers::shift;

constexpr quint16 lastKeyCode = 127;
constexpr quint16 firstModifierKey = 54;
constexpr quint16 lastModifierKey = 63;

// A key code together with the least set of modifiers that makes it reserved.
struct Reservation {
    Modifiers modifiers;
    quint16 keyCode;
};

/// Reserved with these modifiers and any more.
constexpr Reservation reservations[] = {
    {Modifiers::command, 12}, // Q
    {Modifiers::command, 13}, // W
    {Modifiers::command, 4}, // H
    {Modifiers::command, 46}, // M
    {Modifiers::command, 43}, // Comma
    {Modifiers::command, 49}, // Space
    {Modifiers::command, 48}, // Tab
    {Modifiers::command | Modifiers::option, 53}, // Escape
    {Modifiers::control, 123}, // Left
    {Modifiers::control, 124}, // Right
    {Modifiers::control, 125}, // Down
    {Modifiers::control, 126}, // Up
};

// The key must lie within 0 to 127 but outside 54 to 63, and needs a display name that is more
// than white space.
bool hasValidKey(const KeyShortcut& shortcut)
{
    const bool isModifierKey = shortcut.keyCode >= firstModifierKey && shortcut.keyCode <= lastModifierKey;
    return shortcut.keyCode <= lastKeyCode && !isModifierKey && !Text::trimmed(shortcut.displayKey).isEmpty();
}

bool isReserved(const KeyShortcut& shortcut)
{
    return std::ranges::any_of(reservations, [&](const Reservation& reserved) {
        // Extra modifiers do not lift a reservation: command and shift with key 12 is refused. Key
        // 53 with command alone passes, as its entry also asks for option.
        return shortcut.keyCode == reserved.keyCode && shortcut.modifiers.contains(reserved.modifiers);
    });
}

QString sentence(Kind kind)
{
    switch (kind) {
    case Kind::duplicate: return u"该快捷键已分配给另一个操作。"_s;
    case Kind::missingModifier: return u"快捷键至少需要包含 Command、Control 或 Option。"_s;
    case Kind::invalidKey: return u"请选择一个有效的按键。"_s;
    case Kind::unknownModifiers: return u"快捷键包含不支持的修饰键。"_s;
    case Kind::reserved: return u"该组合是系统或应用常用快捷键，请选择其他组合。"_s;
    }
    // Each kind returns above, so a new kind needs its sentence there before it is used.
    std::unreachable();
}

} // namespace

ShortcutValidationError::ShortcutValidationError(Kind kind, std::optional<HotkeyAction> holder)
    : Error(sentence(kind))
    , m_kind(kind)
    , m_holder(holder)
{
}

void ShortcutValidation::validate(const KeyShortcut& shortcut, HotkeyAction action, const HotkeyBindings& existing)
{
    // The known set must contain the shortcut's bits, not the reverse. The known bits add up to
    // 15, so a raw value of 17 fails because of bit 16.
    if (!knownModifiers.contains(shortcut.modifiers))
        throw ShortcutValidationError(Kind::unknownModifiers);
    if (!shortcut.modifiers.intersects(strongModifiers))
        throw ShortcutValidationError(Kind::missingModifier);
    if (!hasValidKey(shortcut))
        throw ShortcutValidationError(Kind::invalidKey);
    if (isReserved(shortcut))
        throw ShortcutValidationError(Kind::reserved);
    for (const auto& [other, taken] : existing) {
        // The action's own entry is skipped, so saving an unchanged shortcut again is no
        // duplicate. The holder goes along to name the conflict.
        if (other != action && taken.hasSameKeys(shortcut))
            throw ShortcutValidationError(Kind::duplicate, other);
    }
}

} // namespace Pellmora
