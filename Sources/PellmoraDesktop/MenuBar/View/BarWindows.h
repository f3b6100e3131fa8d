#pragma once

#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>

#include <QTimer>

namespace Pellmora {

class BarWindow;
class DesktopTheme;
class X11Connection;

/// Keeps a bar on every screen, and keeps other windows out from under it.
class BarWindows final : public QObject {
public:
    BarWindows(MenuBar& bar, const DesktopTheme& theme, X11Connection& x11);
    ~BarWindows() override;

private:
    /// What cannot change in a window that exists.
    struct Shape {
        std::uint32_t screenID = 0;
        QRectF frame;
        double scale = 1;
        bool translucent = false;

        bool operator==(const Shape&) const = default;
    };

    void refresh();
    void openWindow(const Shape& shape);

    MenuBar& m_bar;
    const DesktopTheme& m_theme;
    X11Connection& m_x11;
    BarPointer m_pointer;
    QTimer m_nextFrame;
    std::vector<Shape> m_shapes;
    std::vector<std::unique_ptr<BarWindow>> m_windows;
};

} // namespace Pellmora
