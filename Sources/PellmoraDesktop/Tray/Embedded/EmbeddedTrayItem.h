#pragma once

#include <PellmoraDesktop/Tray/Embedded/EmbeddedMenu.h>
#include <PellmoraDesktop/Tray/Embedded/EmbeddedWindow.h>
#include <PellmoraDesktop/Tray/Embedded/WheelNotches.h>
#include <PellmoraDesktop/Tray/TrayPresence.h>
#include <PellmoraFoundation/Tasks/RefreshLoop.h>

namespace Pellmora {

/// A docked window's name for its program, which is also the `Id` that the program has on the bus when it starts
/// after us. It stays the same whatever the window shows.
[[nodiscard]] QString embeddedIdentifier(X11Connection& x11, xcb_window_t window);

/// The status item that stands for an embedded window. The program opens its menu itself.
class EmbeddedTrayItem final : public QObject {
public:
    EmbeddedTrayItem(X11Connection& x11, xcb_window_t window, std::int32_t processID,
                     const TrayDependencies& dependencies);

    [[nodiscard]] const EmbeddedWindow& window() const { return m_window; }
    [[nodiscard]] std::int32_t processID() const { return m_processID; }

private:
    Task<> refresh();
    void click(Qt::MouseButton button);
    void scroll(QPoint angleDelta);
    void hover(bool hovered);
    void handle(const xcb_generic_event_t& event);
    [[nodiscard]] QPoint menuPosition() const;

    std::int32_t m_processID;
    EmbeddedWindow m_window;
    TrayPresence m_presence;
    EmbeddedMenu m_menu;
    RefreshLoop m_refreshes;
    WheelNotches m_vertical;
    WheelNotches m_horizontal;
    std::uint8_t m_keyboardEventCode = 0; ///< The keyboard extension's first event, which brings the modifiers.
    bool m_commandHeld = false;
};

} // namespace Pellmora
