#include <PellmoraPlatform/Discovery/WindowListing.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

BarWindowListing::BarWindowListing(const WindowList& windows)
    : m_windows(windows)
{
}

QList<MenuBarWindowInfo> BarWindowListing::menuBarWindows(bool onScreenOnly) const
{
    QList<MenuBarWindowInfo> windows;
    for (const WindowRow& row : m_windows.rows({.onScreenOnly = onScreenOnly})) {
        if (row.layer == WindowLayer::status)
            windows.append({row.number, row.ownerPID, row.frame, row.layer, row.alpha, row.name});
    }
    return windows;
}

BarWindowGeometryReader::BarWindowGeometryReader(const WindowList& windows)
    : m_windows(windows)
{
}

QHash<WindowNumber, QRectF> BarWindowGeometryReader::bounds(const QList<WindowNumber>& windows) const
{
    QHash<WindowNumber, QRectF> frames;
    for (const WindowNumber window : windows) {
        if (const auto frame = m_windows.frame(window))
            frames.insert(window, *frame);
    }
    return frames;
}

std::optional<QRectF> MenuBarScreenRect::bounds(const WindowList& windows, WindowNumber window)
{
    const auto frame = windows.frame(window);
    return frame && frame->isValid() && std::isfinite(frame->right()) && std::isfinite(frame->bottom()) ? frame
                                                                                                        : std::nullopt;
}

bool OpenMenuWindows::indicateOpenMenu(int layer)
{
    return layer >= WindowLayer::popUpMenu && layer < WindowLayer::cursor;
}

bool OpenMenuWindows::mayBeOpen(const WindowList& windows)
{
    constexpr std::size_t maximumRows = 1024;
    const auto rows = windows.rows({.onScreenOnly = true});
    return rows.empty() || rows.size() > maximumRows || std::ranges::any_of(rows, indicateOpenMenu, &WindowRow::layer);
}

} // namespace Pellmora
