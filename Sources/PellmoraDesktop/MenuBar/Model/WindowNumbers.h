#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>

namespace Pellmora {

/// Hands out each window number once.
class WindowNumbers {
public:
    [[nodiscard]] WindowNumber take() { return ++m_last; }

private:
    WindowNumber m_last = 0;
};

} // namespace Pellmora
