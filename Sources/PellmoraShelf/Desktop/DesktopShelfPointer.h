#pragma once

#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraShelf/Services/ShelfPointer.h>

namespace Pellmora {

/// The buttons held now, as the server tells when asked: the left one is bit 0, the right one bit 1, the middle one
/// bit 2.
class DesktopShelfPointer final : public ShelfPointer {
public:
    explicit DesktopShelfPointer(const InputState& input)
        : m_input(input)
    {
    }

    [[nodiscard]] unsigned pressedButtons() const override
    {
        return static_cast<unsigned>(m_input.pressedButtons().toInt());
    }

private:
    const InputState& m_input;
};

} // namespace Pellmora
