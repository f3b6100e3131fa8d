#pragma once

#include <PellmoraFoundation/Clock.h>

#include <QObject>
#include <QPoint>

#include <xcb/xcb.h>

namespace Pellmora {

class X11Connection;

/// The window in which another tray keeps an icon that a program docked there. To pass a click on, such a tray moves
/// it to where the item was clicked, and may leave it there; without a compositor it then shows as a black square. This
/// puts it back where it was once the program has answered the click.
class StandInWindow final : public QObject {
public:
    /// `programID` is the process of the docked icon, whose menu is the answer.
    StandInWindow(X11Connection& x11, Clock& clock, xcb_window_t window, std::int32_t programID);

    /// Call before asking the item to act at a point. A move that follows soon is undone.
    void expectMove();

private:
    void handle(const xcb_generic_event_t& event);
    void putBack();

    X11Connection& m_x11;
    Clock& m_clock;
    xcb_window_t m_window;
    std::int32_t m_programID;
    std::optional<QPoint> m_place; ///< Where it was, while a move is expected or has happened.
    bool m_hasMoved = false;
    Clock::Alarm m_alarm;
};

} // namespace Pellmora
