#pragma once

#include <PellmoraDesktop/Screens/Screens.h>

/// The strip at the top of the primary screen in which the windows of a showing menu bar lie.
namespace Pellmora::MenuBarBand {

inline constexpr double height = 48;

[[nodiscard]] inline QRectF mainDisplay(const Screens& screens)
{
    return screens.primary().value_or(Screen{}).frame;
}

[[nodiscard]] inline QRectF frame(const Screens& screens)
{
    const QRectF display = mainDisplay(screens);
    return {display.topLeft(), QSizeF(display.width(), height)};
}

/// Only the height counts: a hidden item is pushed far off to the side.
[[nodiscard]] inline bool holds(const QRectF& band, const QRectF& window)
{
    return window.center().y() >= band.top() && window.center().y() < band.bottom();
}

} // namespace Pellmora::MenuBarBand
