#include <PellmoraDesktop/Input/X11Keyboard.h>

#include <PellmoraDesktop/Input/KeyCodes.h>
#include <PellmoraDesktop/X11/X11Connection.h>

#include <xcb/xtest.h>

namespace Pellmora::X11Keyboard {
namespace {

constexpr xcb_keycode_t noKey = 0;

constexpr std::array<std::pair<Qt::KeyboardModifier, xcb_map_index_t>, 4> modifierRows{{
    {Qt::ControlModifier, XCB_MAP_INDEX_CONTROL},
    {Qt::AltModifier, XCB_MAP_INDEX_1},
    {Qt::ShiftModifier, XCB_MAP_INDEX_SHIFT},
    {Qt::MetaModifier, XCB_MAP_INDEX_4},
}};

/// Asks the server, since users move their modifiers about.
xcb_keycode_t modifierKey(X11Connection& x11, xcb_map_index_t row)
{
    const auto mapping = x11.reply(xcb_get_modifier_mapping_reply, xcb_get_modifier_mapping(x11.xcb()));
    if (!mapping || mapping->keycodes_per_modifier == 0)
        return noKey;
    const std::size_t firstOfRow = static_cast<std::size_t>(row) * mapping->keycodes_per_modifier;
    return xcb_get_modifier_mapping_keycodes(mapping.get())[firstOfRow];
}

void post(X11Connection& x11, std::uint8_t type, xcb_keycode_t key)
{
    xcb_test_fake_input(x11.xcb(), type, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
}

} // namespace

bool press(X11Connection& x11, std::uint16_t keyCode, Qt::KeyboardModifiers modifiers)
{
    QList<xcb_keycode_t> keys;
    for (const auto& [modifier, row] : modifierRows) {
        if (modifiers.testFlag(modifier))
            keys << modifierKey(x11, row);
    }
    keys << KeyCodes::toX11(keyCode).value_or(noKey);
    if (keys.contains(noKey) || !x11.extension(xcb_test_id))
        return false;

    for (const xcb_keycode_t key : keys)
        post(x11, XCB_KEY_PRESS, key);
    while (!keys.isEmpty())
        post(x11, XCB_KEY_RELEASE, keys.takeLast());
    return true;
}

void ringBell(X11Connection& x11)
{
    constexpr std::int8_t usualVolume = 0;
    xcb_bell(x11.xcb(), usualVolume);
}

Keys keysDown(X11Connection& x11)
{
    Keys down;
    const auto keymap = x11.reply(xcb_query_keymap_reply, xcb_query_keymap(x11.xcb()));
    if (!keymap)
        return down;
    constexpr int keysPerByte = 8;
    for (std::size_t key = 0; key < down.size(); ++key)
        down[key] = (keymap->keys[key / keysPerByte] >> (key % keysPerByte)) & 1;
    return down;
}

} // namespace Pellmora::X11Keyboard
