#include <PellmoraDesktop/Input/WindowKeyboard.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

namespace Pellmora::WindowKeyboard {

namespace {

/// Null on a platform without a display.
xcb_connection_t* connection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

char32_t unmodifiedCharacter(xcb_connection_t* xcb, const QKeyEvent& event)
{
    const auto request = xcb_get_keyboard_mapping(xcb, static_cast<xcb_keycode_t>(event.nativeScanCode()), 1);
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mapping(
        xcb_get_keyboard_mapping_reply(xcb, request, nullptr), std::free);

    // A key's symbols begin with the plain and the shifted one of the first layout, then those of the second.
    constexpr quint32 layoutBits = 0x6000;
    constexpr quint32 secondLayout = 0x2000;
    const int index = (event.nativeModifiers() & layoutBits) == secondLayout ? 2 : 0;
    if (!mapping || index >= mapping->keysyms_per_keycode)
        return 0;
    return xkb_keysym_to_utf32(xcb_get_keyboard_mapping_keysyms(mapping.get())[index]);
}

} // namespace

QString unmodifiedText(const QKeyEvent& event)
{
    xcb_connection_t* xcb = connection();
    const char32_t character = xcb ? unmodifiedCharacter(xcb, event) : static_cast<char32_t>(event.key());
    return character <= QChar::LastValidCodePoint && QChar::isPrint(character) ? QString::fromUcs4(&character, 1)
                                                                               : QString();
}

void setHeld(QWindow& window, bool isHeld)
{
    if (connection())
        window.setKeyboardGrabEnabled(isHeld);
}

} // namespace Pellmora::WindowKeyboard
