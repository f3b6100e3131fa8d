#pragma once

#include <QColor>
#include <QRectF>

#include <optional>

class QImage;

namespace Pellmora {

class ScreenCapturePermissionProviding;
class WindowList;
class WindowRegionCapturing;

namespace AverageColor {

/// The mean of the light rather than of the stored values, which would come out too dark. None for a clear picture.
[[nodiscard]] std::optional<QColor> rootMeanSquare(const QImage& image);

} // namespace AverageColor

/// Finds the one colour that stands for the ground under a display's status items.
class MenuBarBackdropSampler {
public:
    MenuBarBackdropSampler(const WindowList& windows, const WindowRegionCapturing& capturer,
                           const ScreenCapturePermissionProviding& permission);

    /// None when the ground can't be captured or is too transparent to tell.
    [[nodiscard]] std::optional<QColor> sample(const QRectF& displayFrame) const;

private:
    const WindowList& m_windows;
    const WindowRegionCapturing& m_capturer;
    const ScreenCapturePermissionProviding& m_permission;
};

} // namespace Pellmora
