#pragma once

#include <QString>

class QKeyEvent;
class QWindow;

/// What a window that records key combinations needs of the keyboard, beyond its key events.
namespace Pellmora::WindowKeyboard {

/// What the event's key types without any modifier, in the layout of that moment. Empty if it types nothing.
[[nodiscard]] QString unmodifiedText(const QKeyEvent& event);

/// While a window holds the keyboard, it also gets the combinations that are someone's global shortcuts.
void setHeld(QWindow& window, bool isHeld);

} // namespace Pellmora::WindowKeyboard
