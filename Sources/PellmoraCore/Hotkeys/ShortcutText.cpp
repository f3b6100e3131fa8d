/*
 * Builds the visible text of a shortcut from a fixed table of modifier glyphs and the recorded key
 * name.
 */
#include <PellmoraCore/Hotkeys/ShortcutText.h>

#include <array>

namespace Pellmora {

QString displayText(const KeyShortcut& shortcut)
{
    // The table's order is the order on screen: command and control with K read ⌃⌘K.
    static constexpr std::array glyphs{
        std::pair{ShortcutModifiers::control, u'⌃'},
        std::pair{ShortcutModifiers::option, u'⌥'},
        std::pair{ShortcutModifiers::shift, u'⇧'},
        std::pair{ShortcutModifiers::command, u'⌘'},
    };
    QString text;
    for (const auto& [modifier, glyph] : glyphs) {
        if (shortcut.modifiers.contains(modifier))
            text += glyph;
    }
    return text + shortcut.displayKey;
}

} // namespace Pellmora
