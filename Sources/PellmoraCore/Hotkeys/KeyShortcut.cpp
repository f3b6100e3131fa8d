/*
 * Compares shortcuts and stores them as JSON. The bindings become a flat array in which each
 * action is followed by its shortcut, so reader and writer must keep the same alternation.
 */
#include <PellmoraCore/Hotkeys/KeyShortcut.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

bool KeyShortcut::hasSameKeys(const KeyShortcut& other) const
{
    // The display name is left out, as it does not decide which keys are pressed.
    return keyCode == other.keyCode && modifiers == other.modifiers;
}

void KeyShortcut::describe(Json::Fields& fields)
{
    fields.required("keyCode", keyCode);
    fields.required("modifiers", modifiers.rawValue);
    fields.required("displayKey", displayKey);
}

HotkeyBindings Json::Codec<HotkeyBindings>::read(const Reader& reader)
{
    const std::vector<Reader> elements = reader.elements();
    // An even count keeps the access to the following element in range.
    if (elements.size() % 2 != 0)
        reader.fail(u"Expected pairs of action and shortcut"_s);

    HotkeyBindings bindings;
    // If an action occurs twice, the later shortcut replaces the earlier one.
    for (std::size_t index = 0; index < elements.size(); index += 2)
        bindings[Json::read<HotkeyAction>(elements[index])] = Json::read<KeyShortcut>(elements[index + 1]);
    return bindings;
}

void Json::Codec<HotkeyBindings>::write(Writer writer, const HotkeyBindings& bindings)
{
    writer.setArray();
    for (const auto& [action, shortcut] : bindings) {
        Json::write(writer.append(), action);
        Json::write(writer.append(), shortcut);
    }
}

} // namespace Pellmora
