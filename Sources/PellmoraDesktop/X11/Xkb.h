#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>

#include <optional>

// The header is C, and names a field with a word that C++ has taken.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#define explicit isExplicit
#include <xcb/xkb.h>
#undef explicit
#pragma clang diagnostic pop

/// The X keyboard extension.
namespace Pellmora::Xkb {

/// Turns the extension on for the connection; null when the server lacks it.
inline const xcb_query_extension_reply_t* use(X11Connection& x11)
{
    const auto* extension = x11.extension(xcb_xkb_id);
    if (!extension)
        return nullptr;
    const auto answer = x11.reply(xcb_xkb_use_extension_reply,
                                  xcb_xkb_use_extension(x11.xcb(), XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION));
    return answer && answer->supported ? extension : nullptr;
}

/// Turns the extension on and asks for news of every change of the modifiers, which `modifierMaskIn` reads. Null when
/// the server lacks it.
inline const xcb_query_extension_reply_t* watchModifiers(X11Connection& x11)
{
    const auto* extension = use(x11);
    if (!extension)
        return nullptr;
    const xcb_xkb_select_events_details_t details{.affectState = XCB_XKB_STATE_PART_MODIFIER_STATE,
                                                  .stateDetails = XCB_XKB_STATE_PART_MODIFIER_STATE};
    xcb_xkb_select_events_aux(x11.xcb(), XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_STATE_NOTIFY, 0, 0, 0, 0,
                              &details);
    return extension;
}

/// The core modifier mask that news of the keyboard's state tells of; none for any other event. `firstEvent` is the
/// extension's.
inline std::optional<std::uint8_t> modifierMaskIn(const xcb_generic_event_t& event, std::uint8_t firstEvent)
{
    if (X11Connection::typeOf(event) != firstEvent)
        return std::nullopt;
    const auto& state = reinterpret_cast<const xcb_xkb_state_notify_event_t&>(event);
    return state.xkbType == XCB_XKB_STATE_NOTIFY ? std::optional(state.mods) : std::nullopt;
}

} // namespace Pellmora::Xkb
