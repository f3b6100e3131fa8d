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

    /// For a type that has not occurred yet, the time for which input has been watched.
    [[nodiscard]] virtual std::chrono::nanoseconds timeSinceLast(InputEventType type) const = 0;

    /// Whether any modifier key or mouse button is down.
    [[nodiscard]] bool isAnythingHeld() const { return modifiers() || pressedButtons(); }
};

} // namespace Pellmora
