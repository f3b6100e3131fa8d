/*
 * Paints the lower part of an overlay in a window of its own, directly under the bar.
 * `showDrawing` keeps the drawing and the paint event replays it, moved up by the bar's thickness.
 */
#include <PellmoraDesktop/MenuBar/View/OverhangWindow.h>

#include <PellmoraDesktop/MenuBar/StatusBar.h>

#include <QPainter>

namespace Pellmora {

OverhangWindow::OverhangWindow(const QRectF& barFrame)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput)
{
    setAttribute(Qt::WA_X11NetWmWindowTypeDock);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(QRectF(barFrame.bottomLeft(), QSizeF(barFrame.width(), OverlayLayer::overhang)).toRect());
}

void OverhangWindow::showDrawing(OverlayLayer::Drawing drawing)
{
    // Stored before `show()`, because the paint event calls it without a check.
    m_drawing = std::move(drawing);
    show();
    update();
}

void OverhangWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(0, -StatusBar::thickness);
    m_drawing(painter);
}

} // namespace Pellmora
