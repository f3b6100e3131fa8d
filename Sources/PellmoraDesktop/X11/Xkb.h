#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>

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

} // namespace Pellmora::Xkb
