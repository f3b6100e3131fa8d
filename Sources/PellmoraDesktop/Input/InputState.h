#pragma once

#include <PellmoraDesktop/Input/InputEvent.h>

#include <chrono>

namespace Pellmora {

/// What the user's hands are doing. Synthetic events never show here.
class InputState {
public:
    virtual ~InputState() = default;

    [[nodiscard]] virtual KeyModifiers modifiers() const = 0;
    [[nodiscard]] virtual MouseButtons pressedButtons() const = 0;
    /// Whether a key other than a modifier is down. Which one is never known.
    [[nodiscard]] virtual bool isKeyHeld() const = 0;

    /// For a type that has not occurred yet, the time for which input has been watched.
    [[nodiscard]] virtual std::chrono::nanoseconds timeSinceLast(InputEventType type) const = 0;

    /// Whether any key or mouse button is down. Synthetic input waits for this to pass, since the release of a key
    /// pressed before it began would count as the user stepping in.
    [[nodiscard]] bool isAnythingHeld() const { return modifiers() || pressedButtons() || isKeyHeld(); }
};

} // namespace Pellmora
