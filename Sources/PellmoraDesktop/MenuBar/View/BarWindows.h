#pragma once

#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>

#include <QElapsedTimer>
#include <QTimer>

#include <set>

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
    void scheduleFrame(std::chrono::milliseconds interval);
    void openWindow(const Shape& shape);

    MenuBar& m_bar;
    const DesktopTheme& m_theme;
    X11Connection& m_x11;
    BarPointer m_pointer;
    QTimer m_nextFrame;
    QElapsedTimer m_sinceFrame;
    /// Whether the next frame paints all of every bar, or only the faces that changed.
    bool m_allChanged = true;
    /// Only compared, never followed: an item that has gone is in `changed` as well.
    std::set<const StatusItem*> m_changedFaces;
    std::vector<Shape> m_shapes;
    std::vector<std::unique_ptr<BarWindow>> m_windows;
};

} // namespace Pellmora
