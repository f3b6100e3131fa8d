#pragma once

#include <PellmoraDesktop/MenuBar/StatusBar.h>

namespace Pellmora {

/// What the bar needs to know of a screen.
struct BarScreen {
    std::uint32_t id = 1;
    QRectF frame;
    double scale = 1;
    std::optional<QRectF> notch;
    /// A full-screen window hides this screen's bar.
    bool covered = false;

    /// A covered bar lies just above its screen, as if it had slid away.
    [[nodiscard]] QRectF barFrame() const
    {
        return {frame.left(), frame.top() - (covered ? StatusBar::thickness : 0), frame.width(), StatusBar::thickness};
    }

    bool operator==(const BarScreen&) const = default;
};

} // namespace Pellmora
