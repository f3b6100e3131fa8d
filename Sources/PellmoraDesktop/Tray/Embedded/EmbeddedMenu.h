#pragma once

#include <QObject>

#include <xcb/xcb.h>

namespace Pellmora {

class StatusItem;
class X11Connection;

/// Notices the menu that an embedded program draws for itself, and has it count as its item's open menu. Otherwise the
/// item could be hidden again from under it.
class EmbeddedMenu final : public QObject {
public:
    EmbeddedMenu(X11Connection& x11, StatusItem& item);

    /// Call this before passing a click on. The next menu that the program opens is taken for the item's.
    void expect();

private:
    void handle(const xcb_generic_event_t& event);
    [[nodiscard]] bool isMenuOfProgram(xcb_window_t window) const;

    X11Connection& m_x11;
    StatusItem& m_item;
    bool m_expected = false;
    xcb_window_t m_window = XCB_NONE;
};

} // namespace Pellmora
