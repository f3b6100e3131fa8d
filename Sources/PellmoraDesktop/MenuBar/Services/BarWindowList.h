#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>

namespace Pellmora {

class MenuBar;

/// The bar's model as a list of windows.
class BarWindowList final : public WindowList {
public:
    explicit BarWindowList(const MenuBar& bar);

    std::vector<WindowRow> rows(WindowListOptions options) const override;
    std::optional<QRectF> frame(WindowNumber window) const override;

private:
    const MenuBar& m_bar;
};

} // namespace Pellmora
