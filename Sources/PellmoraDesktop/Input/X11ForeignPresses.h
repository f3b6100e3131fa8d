#pragma once

#include <PellmoraDesktop/Input/ForeignPresses.h>

#include <memory>

namespace Pellmora {

class Cursor;
class EventHub;
class EventTap;
class X11Connection;

/// Foreign presses from XInput2's raw events, which arrive whatever window is pressed. A press counts as this
/// program's when the window under the pointer, or one that holds it, is one of this program's windows: the input
/// shape of a panel decides, as it does for the press itself.
class X11ForeignPresses final : public ForeignPresses {
public:
    /// `x11` is any connection, to ask where the pointer is.
    X11ForeignPresses(EventHub& events, const Cursor& cursor, X11Connection& x11);
    ~X11ForeignPresses() override;

    void start() override;
    void stop() override;
    [[nodiscard]] bool isRunning() const override { return m_tap != nullptr; }
    [[nodiscard]] QPointF pointerLocation() const override;

private:
    [[nodiscard]] bool isOverOwnWindow() const;

    EventHub& m_events;
    const Cursor& m_cursor;
    X11Connection& m_x11;
    std::unique_ptr<EventTap> m_tap;
};

} // namespace Pellmora
