#pragma once

#include <PellmoraDesktop/MenuBar/WindowCapture.h>

namespace Pellmora {

class MenuBar;

/// Captures by painting the bar's model afresh, so it makes no difference whether an item is in sight.
class BarCapture final : public WindowCapture {
public:
    explicit BarCapture(const MenuBar& bar);

    QImage capture(WindowNumber window) const override;
    QImage captureRegion(WindowNumber window, const QRectF& region) const override;

private:
    const MenuBar& m_bar;
};

} // namespace Pellmora
