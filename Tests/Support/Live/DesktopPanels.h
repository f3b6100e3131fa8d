#pragma once

#include <Support/Live/ChildProcess.h>

#include <optional>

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

} // namespace Pellmora::Testing
