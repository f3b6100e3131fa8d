#pragma once

#include <PellmoraCore/Hotkeys/HotkeyAction.h>
#include <PellmoraFoundation/Json/Forward.h>

#include <map>

namespace Pellmora {

/// The modifier keys of a shortcut, combined with `|`. Bits without a name are stored faithfully and fail validation.
struct ShortcutModifiers {
    quint64 rawValue = 0;

    static const ShortcutModifiers command;
    static const ShortcutModifiers option;
    static const ShortcutModifiers control;
    static const ShortcutModifiers shift;

    [[nodiscard]] constexpr bool contains(ShortcutModifiers all) const
    {
        return (rawValue & all.rawValue) == all.rawValue;
    }
    [[nodiscard]] constexpr bool intersects(ShortcutModifiers any) const { return (rawValue & any.rawValue) != 0; }

    constexpr ShortcutModifiers operator|(ShortcutModifiers other) const { return {rawValue | other.rawValue}; }
    constexpr ShortcutModifiers& operator|=(ShortcutModifiers other) { return *this = *this | other; }
    auto operator<=>(const ShortcutModifiers&) const = default;
};

inline constexpr ShortcutModifiers ShortcutModifiers::command{1};
inline constexpr ShortcutModifiers ShortcutModifiers::option{2};
inline constexpr ShortcutModifiers ShortcutModifiers::control{4};
inline constexpr ShortcutModifiers ShortcutModifiers::shift{8};

/// A key combination as it is stored.
struct KeyShortcut {
    quint16 keyCode = 0; ///< The key's position, whatever the keyboard layout.
    ShortcutModifiers modifiers;
    QString displayKey; ///< The key's name when it was recorded. For display only.

    [[nodiscard]] bool hasSameKeys(const KeyShortcut& other) const;

    void describe(Json::Fields& fields);
    bool operator==(const KeyShortcut&) const = default;
};

using HotkeyBindings = std::map<HotkeyAction, KeyShortcut>;

/// An array that alternates action and shortcut.
template <>
struct Json::Codec<HotkeyBindings> {
    static HotkeyBindings read(const Reader& reader);
    static void write(Writer writer, const HotkeyBindings& bindings);
};

} // namespace Pellmora
