#pragma once

#include <PellmoraDesktop/MenuBar/OverlayLayer.h>

#include <QWidget>

namespace Pellmora {

/// Shows the part of an overlay that reaches below the bar, such as its shadow. Clicks pass through it.
class OverhangWindow final : public QWidget {
public:
    explicit OverhangWindow(const QRectF& barFrame);

    void showDrawing(OverlayLayer::Drawing drawing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OverlayLayer::Drawing m_drawing;
};

} // namespace Pellmora
