#pragma once

#include <QRectF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Pellmora {

/// Names a window for as long as it exists. A number is never used twice, and 0 names no window.
using WindowNumber = std::uint32_t;

/// How windows stack: a higher layer is further in front.
namespace WindowLayer {

inline constexpr int wallpaper = -1000;
inline constexpr int menuBar = 24;
inline constexpr int status = 25;
inline constexpr int popUpMenu = 101;
inline constexpr int cursor = 2'147'483'630;

} // namespace WindowLayer

/// One window of the menu bar's world. Frames, here and throughout the bar, are in screen coordinates: points, with
/// the origin at the top left.
struct WindowRow {
    WindowNumber number = 0;
    std::int32_t ownerPID = 0;
    QString ownerName;
    /// The autosave name of one of our own items, or "Menubar" for the bar's background.
    std::optional<QString> name;
    int layer = 0;
    QRectF frame;
    double alpha = 1;

    bool operator==(const WindowRow&) const = default;
};

struct WindowListOptions {
    /// Leaves out the items that were pushed off the screen or are under a full-screen window.
    bool onScreenOnly = false;
    bool includingDesktop = false;
};

/// Lists open menus, status items, overlays, the bars' backgrounds and the wallpaper. Main thread only.
class WindowList {
public:
    virtual ~WindowList() = default;

    /// The windows from front to back; status items from left to right. Never empty.
    [[nodiscard]] virtual std::vector<WindowRow> rows(WindowListOptions options) const = 0;
    [[nodiscard]] virtual std::optional<QRectF> frame(WindowNumber window) const = 0;
};

} // namespace Pellmora
