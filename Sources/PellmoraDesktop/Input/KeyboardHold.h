#pragma once

class QWindow;

namespace Pellmora {

/// Keeps what the user types from reaching any window while one of ours is still on its way to the screen, and then
/// hands it over. Without it, the keys typed right after a shortcut would go to the window that had the keyboard.
class KeyboardHold {
public:
    virtual ~KeyboardHold() = default;

    /// From now on, the keys go to no window until `handTo` or `release`. Does nothing while it holds already, and
    /// holds nothing while another program holds the keyboard.
    virtual void hold() = 0;
    /// Hands the keys held so far to the window, which has the keyboard now, in the order they were typed. Keys that
    /// were down before the hold began stay out, and so do their repeats and releases.
    virtual void handTo(QWindow& window) = 0;
    /// Lets the keyboard go and drops what was held.
    virtual void release() = 0;
    [[nodiscard]] virtual bool isHolding() const = 0;
};

} // namespace Pellmora
