#pragma once

#include <PellmoraDesktop/X11/X11Connection.h>
#include <PellmoraPlatform/Hotkeys/GlobalHotkeyBackend.h>

#include <QObject>

#include <map>
#include <optional>

namespace Pellmora {

/// Global hotkeys as key grabs on the root window. However long a combination is held it gives one key-down and one
/// release, whatever the state of Caps Lock and Num Lock. The status in a `GlobalHotkeyError` is the X error code.
class X11GlobalHotkeyBackend final : public GlobalHotkeyBackend {
public:
    explicit X11GlobalHotkeyBackend(X11Connection& connection);
    ~X11GlobalHotkeyBackend() override;

    void setCallbacks(Callbacks callbacks) override;
    void registerShortcut(const KeyShortcut& shortcut, ID id) override;
    void unregister(ID id) override;
    void finish() override;

private:
    struct Grab {
        xcb_keycode_t key = 0;
        std::uint16_t modifiers = 0;

        bool operator==(const Grab&) const = default;
    };

    struct Hold {
        xcb_keycode_t key = 0;
        ID id = 0;
    };

    void installHandler();
    [[nodiscard]] int grabKey(Grab grab);
    [[nodiscard]] int ungrabKey(Grab grab);

    void handle(const xcb_generic_event_t& event);
    [[nodiscard]] std::optional<ID> beginHold(const xcb_key_press_event_t& press);
    [[nodiscard]] std::optional<ID> endHold(const xcb_key_release_event_t& release);

    X11Connection& m_connection;
    Callbacks m_callbacks;
    std::map<ID, Grab> m_grabs;
    std::optional<Hold> m_hold;

    /// Events are stamped with the number of the last request that the server had seen, which orders them against
    /// our own calls without a shared clock.
    std::uint32_t m_acceptsEventsFrom = 0;

    QObject m_context; ///< Ends the handler and the queued deliveries with this object.
    QMetaObject::Connection m_handler;
};

} // namespace Pellmora
