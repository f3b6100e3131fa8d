#pragma once

#include <PellmoraDesktop/Input/KeyboardHold.h>
#include <PellmoraDesktop/Input/X11Keyboard.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraFoundation/Time.h>

#include <QObject>

#include <xcb/xcb.h>

#include <vector>

namespace Pellmora {

class Clock;
class X11Connection;

/// Holds the keyboard by an active grab on our own connection, on which the global shortcuts are grabbed too: a hold
/// that begins while a shortcut is down takes over its grab, so not even the first key after it goes astray.
class X11KeyboardHold final : public KeyboardHold {
public:
    /// However a panel fares, the keyboard is never kept longer than this.
    static constexpr Duration longestHold = 3s;

    X11KeyboardHold(X11Connection& connection, Clock& clock);
    ~X11KeyboardHold() override;

    void hold() override;
    void handTo(QWindow& window) override;
    void release() override;
    [[nodiscard]] bool isHolding() const override { return m_isHolding; }

private:
    void keep(const xcb_generic_event_t& event);
    void letGo();
    Task<> releaseLater();

    X11Connection& m_connection;
    Clock& m_clock;
    bool m_isHolding = false;
    X11Keyboard::Keys m_down; ///< Keys that are down, as far as the hold knows.
    X11Keyboard::Keys m_kept; ///< Keys whose press is among the kept events.
    std::vector<xcb_key_press_event_t> m_events;
    QObject m_context;
    TaskHandle m_limit;
    TaskScope m_tasks;
};

} // namespace Pellmora
