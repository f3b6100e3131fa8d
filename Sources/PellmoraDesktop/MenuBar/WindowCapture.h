#pragma once

#include <PellmoraDesktop/MenuBar/WindowList.h>

#include <QImage>

namespace Pellmora {

/// Takes pictures of the windows of the `WindowList`. A window that has no picture gives a null image.
/// Main thread only.
class WindowCapture {
public:
    virtual ~WindowCapture() = default;

    /// One status item, on screen or not, on a transparent ground at its screen's scale.
    /// The bytes are the same for as long as the item shows the same thing.
    [[nodiscard]] virtual QImage capture(WindowNumber window) const = 0;

    /// The part of a wallpaper window inside `region`, one pixel to the point. Under the bar this is the ground that
    /// the items stand on, so pictures of items are legible on its average colour.
    [[nodiscard]] virtual QImage captureRegion(WindowNumber window, const QRectF& region) const = 0;
};

} // namespace Pellmora
