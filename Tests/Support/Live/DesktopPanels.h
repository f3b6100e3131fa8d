#pragma once

#include <Support/Live/ChildProcess.h>

#include <QPoint>

#include <optional>
#include <vector>

namespace Pellmora::Testing {

/// xfce4-panel with its notification area, in a panel along the top of the screen. It ends with the object.
class XfcePanel {
public:
    XfcePanel();

    /// How far down its panel holds the top of the screen, in pixels, as it tells the window manager; 0 until it does.
    [[nodiscard]] double height() const;
    /// Its notification area runs in a process of its own, which the panel starts.
    [[nodiscard]] bool owns(std::int32_t process) const;

    [[nodiscard]] const ChildProcess& panel() const { return *m_panel; }

private:
    std::optional<ChildProcess> m_settings;
    std::optional<ChildProcess> m_panel;
};

/// lxqt-panel with its tray, in a panel along the bottom. The tray stands on the bus for the windows that it docks, but
/// only for those that come while a watcher is there.
class LxqtPanel : public ChildProcess {
public:
    LxqtPanel();
};

/// For each shown tray icon of the program, the process that made the window that holds it, as the X server tells;
/// 0 for an icon that lies loose on the desktop. Empty while the program shows none.
[[nodiscard]] std::vector<std::int32_t> iconHolders(const ChildProcess& program);

/// The process that owns the desktop's embedded tray, as the X server tells; 0 while there is none.
[[nodiscard]] std::int32_t trayOwner();

/// Where the top-level window that holds the program's shown icon lies, and whether the program shows a menu of its
/// own.
struct ProgramWindows {
    std::optional<QPoint> holder;
    bool showsMenu = false;
};

[[nodiscard]] ProgramWindows windowsOf(const ChildProcess& program);

} // namespace Pellmora::Testing
