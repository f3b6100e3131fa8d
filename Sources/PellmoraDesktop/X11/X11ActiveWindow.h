#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>

namespace Pellmora {

/// Follows the window that the user works in, which stays the same while one of our panels borrows the keyboard.
class X11ActiveWindow final : public QObject {
    Q_OBJECT

public:
    explicit X11ActiveWindow(X11Connection& x11);

    /// 0 when there is none.
    [[nodiscard]] xcb_window_t id() const { return m_id; }
    [[nodiscard]] bool isFullScreen() const;
    [[nodiscard]] std::optional<QPointF> center() const;

Q_SIGNALS:
    void replaced();

    /// The same window has another frame or state.
    void changed();

private:
    void handle(const xcb_generic_event_t& event);
    void refresh();
    [[nodiscard]] bool keyboardIsBorrowed() const;

    X11Connection& m_x11;
    xcb_window_t m_id = XCB_WINDOW_NONE;
};

} // namespace Pellmora
