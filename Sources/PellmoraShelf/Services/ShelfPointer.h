#pragma once

namespace Pellmora {

/// The mouse buttons held down now, read when asked.
class ShelfPointer {
public:
    virtual ~ShelfPointer() = default;

    /// One bit for each button held; 0 when none is.
    [[nodiscard]] virtual unsigned pressedButtons() const = 0;
};

class InertShelfPointer final : public ShelfPointer {
public:
    [[nodiscard]] unsigned pressedButtons() const override { return 0; }
};

} // namespace Pellmora
