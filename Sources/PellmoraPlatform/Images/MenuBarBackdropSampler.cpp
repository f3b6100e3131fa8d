/*
 * Reduces the strip at the right end of a display's top edge to one colour. The window list gives
 * the strip's height, from the display's menu bar, and the Dock window that lies under it; that
 * window's part of the strip is captured and averaged. A missing permission, no such window or too
 * faint a result gives no colour, while a missing menu bar only means a default height.
 */
#include <PellmoraPlatform/Images/MenuBarBackdropSampler.h>

#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraPlatform/Images/ImageContent.h>
#include <PellmoraPlatform/Images/ScreenCapturePermission.h>
#include <PellmoraPlatform/Images/WindowImageCapturing.h>

#include <cmath>

namespace Pellmora {

namespace {

constexpr QSize averagedSize{10, 10};
constexpr double sampleWidth = 400;
constexpr double defaultBarHeight = 24;
constexpr double tallestBar = 50;
constexpr double topEdgeTolerance = 0.5;
constexpr float faintestBackdrop = 0.3F;

bool isMenubarOf(const WindowRow& row, const QRectF& display)
{
    return row.ownerName == SystemOwners::windowServer.name && row.name == u"Menubar" && !row.frame.isEmpty()
           && row.frame.height() <= tallestBar && std::abs(row.frame.top() - display.top()) <= topEdgeTolerance
           && row.frame.intersects(display);
}

bool isDockBackdrop(const WindowRow& row)
{
    // Ordinary windows have layer 0, so a negative layer keeps out those of the Dock's windows
    // that lie level with them or above.
    return row.layer < 0 && row.ownerPID == SystemOwners::dock.processID;
}

double barHeight(std::vector<WindowRow> rows, const QRectF& display)
{
    std::erase_if(rows, [&](const WindowRow& row) { return !isMenubarOf(row, display); });
    // A bar can overlap this display and still begin elsewhere, so the one whose left edge is
    // closest to the display's wins.
    const auto nearest = std::ranges::min_element(
        rows, {}, [&](const WindowRow& row) { return std::abs(row.frame.left() - display.left()); });
    return nearest == rows.end() ? defaultBarHeight : nearest->frame.height();
}

} // namespace

std::optional<QColor> AverageColor::rootMeanSquare(const QImage& image)
{
    const QImage reduced = ImageContent::render(image, image.size().boundedTo(averagedSize));
    const auto pixels = ImageContent::pixels(reduced);

    float red = 0, green = 0, blue = 0, alpha = 0;
    for (const auto pixel : pixels) {
        red += float(pixel.red * pixel.red);
        green += float(pixel.green * pixel.green);
        blue += float(pixel.blue * pixel.blue);
        alpha += pixel.alpha;
    }
    // Without pixels alpha is 0 as well, so the divisions below never meet a count of 0.
    if (alpha == 0)
        return std::nullopt;

    const auto count = float(pixels.size());
    // Half the pixels at 0 and half at 255 give sqrt(32512.5) / 255, about 0.71, where a plain
    // mean gives 0.5. The cap keeps rounding from passing 1.
    const auto component = [count](float squares) { return std::min(std::sqrt(squares / count) / 255, 1.0F); };
    return QColor::fromRgbF(component(red), component(green), component(blue), alpha / count / 255);
}

MenuBarBackdropSampler::MenuBarBackdropSampler(const WindowList& windows, const WindowRegionCapturing& capturer,
                                               const ScreenCapturePermissionProviding& permission)
    : m_windows(windows)
    , m_capturer(capturer)
    , m_permission(permission)
{
}

std::optional<QColor> MenuBarBackdropSampler::sample(const QRectF& displayFrame) const
{
    if (!m_permission.isGranted())
        return std::nullopt;

    const auto rows = m_windows.rows({.onScreenOnly = true, .includingDesktop = true});
    const double width = std::min(displayFrame.width(), sampleWidth);
    // A display from 0 to 1440 gives a strip from 1040 to 1440; one narrower than 400 is taken
    // whole.
    const QRectF region(displayFrame.right() - width, displayFrame.top(), width, barHeight(rows, displayFrame));

    const auto backdrop = std::ranges::find_if(
        rows, [&](const WindowRow& row) { return isDockBackdrop(row) && row.frame.intersects(region); });
    if (backdrop == rows.end())
        return std::nullopt;

    const auto color = AverageColor::rootMeanSquare(m_capturer.capture(backdrop->number, region & backdrop->frame));
    return color && color->alphaF() >= faintestBackdrop ? color : std::nullopt;
}

} // namespace Pellmora
