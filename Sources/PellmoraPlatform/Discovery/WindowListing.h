#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>

#include <QHash>

namespace Pellmora {

/// The window of a status item. The frame is in points from the top left of the primary screen.
struct MenuBarWindowInfo {
    WindowNumber windowID = 0;
    std::int32_t ownerPID = 0;
    QRectF frame;
    int layer = WindowLayer::status;
    double alpha = 1;
    std::optional<QString> name{};

    bool operator==(const MenuBarWindowInfo&) const = default;
};

/// Lists the windows of the status items.
class WindowListing {
public:
    virtual ~WindowListing() = default;

    [[nodiscard]] virtual QList<MenuBarWindowInfo> menuBarWindows(bool onScreenOnly) const = 0;
};

/// Reads where windows are now, without listing all of them.
class WindowGeometryReading {
public:
    virtual ~WindowGeometryReading() = default;

    /// Windows that are gone are left out.
    [[nodiscard]] virtual QHash<WindowNumber, QRectF> bounds(const QList<WindowNumber>& windows) const = 0;
};

class BarWindowListing final : public WindowListing {
public:
    explicit BarWindowListing(const WindowList& windows);

    [[nodiscard]] QList<MenuBarWindowInfo> menuBarWindows(bool onScreenOnly) const override;

private:
    const WindowList& m_windows;
};

class BarWindowGeometryReader final : public WindowGeometryReading {
public:
    explicit BarWindowGeometryReader(const WindowList& windows);

    [[nodiscard]] QHash<WindowNumber, QRectF> bounds(const QList<WindowNumber>& windows) const override;

private:
    const WindowList& m_windows;
};

namespace MenuBarScreenRect {

/// The frame of a window that exists and takes up room.
[[nodiscard]] std::optional<QRectF> bounds(const WindowList& windows, WindowNumber window);

} // namespace MenuBarScreenRect

namespace OpenMenuWindows {

[[nodiscard]] bool indicateOpenMenu(int layer);
/// Errs towards an open menu: a window list that is empty or implausibly long counts as one.
[[nodiscard]] bool mayBeOpen(const WindowList& windows);

} // namespace OpenMenuWindows

} // namespace Pellmora
