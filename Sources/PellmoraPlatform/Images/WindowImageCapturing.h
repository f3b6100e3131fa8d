#pragma once

#include <PellmoraDesktop/MenuBar/WindowCapture.h>

namespace Pellmora {

/// Takes the picture of a status item's window; null when it has none.
class WindowImageCapturing {
public:
    virtual ~WindowImageCapturing() = default;

    [[nodiscard]] virtual QImage capture(WindowNumber window) const = 0;
};

/// Takes the picture of the part of a window that lies inside a region of the screen; null when it has none.
class WindowRegionCapturing {
public:
    virtual ~WindowRegionCapturing() = default;

    [[nodiscard]] virtual QImage capture(WindowNumber window, const QRectF& in) const = 0;
};

class BarWindowImageCapturer final : public WindowImageCapturing, public WindowRegionCapturing {
public:
    explicit BarWindowImageCapturer(const WindowCapture& capture)
        : m_capture(capture)
    {
    }

    [[nodiscard]] QImage capture(WindowNumber window) const override { return m_capture.capture(window); }
    [[nodiscard]] QImage capture(WindowNumber window, const QRectF& in) const override
    {
        return m_capture.captureRegion(window, in);
    }

private:
    const WindowCapture& m_capture;
};

} // namespace Pellmora
