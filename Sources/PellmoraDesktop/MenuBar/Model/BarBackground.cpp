/*
 * Keeps the ground, overlay and window numbers of each screen's bar, paints them, and picks the
 * ink that stands out on them. Painting and pictures share paintLayers(), so the ink is chosen
 * from the same layers that are shown, though always on an opaque ground. Any change of width,
 * look or overlay must be followed by chooseInks(), which redraws the middle line that
 * inksBehind() reads. setLook() and setOverlay() then emit changed(), while setScreens() does not.
 */
#include <PellmoraDesktop/MenuBar/Model/BarBackground.h>

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace Pellmora {

namespace {

constexpr QColor lightGround{0xf6, 0xf6, 0xf8};
constexpr QColor darkGround{0x1f, 0x1f, 0x23};
constexpr QColor darkInk{0x1d, 0x1d, 0x1f};
constexpr QColor lightInk{0xf5, 0xf5, 0xf7};
constexpr QColor hairlineOnLight{0, 0, 0, 34};
constexpr QColor hairlineOnDark{255, 255, 255, 26};

/// Enough to keep text legible over any wallpaper, since nothing blurs it.
constexpr float translucentAlpha = 0.82F;

/// Light ink reads well a little above the middle grey, on saturated colours most of all.
constexpr int darkestGroundForDarkInk = 150;

void paintLayers(QPainter& painter, const BarBackground::Layers& layers, BarLook look)
{
    const QRectF bar(0, 0, layers.width, StatusBar::thickness);
    QColor ground = look.dark ? darkGround : lightGround;
    ground.setAlphaF(look.translucent ? translucentAlpha : 1);
    painter.fillRect(bar, ground);

    // One device pixel in points: at a ratio of 2 the hairline is the lowest 0.5 of the bar.
    const double pixel = 1 / painter.device()->devicePixelRatio();
    painter.fillRect(QRectF(0, bar.bottom() - pixel, bar.width(), pixel), look.dark ? hairlineOnDark : hairlineOnLight);

    if (layers.overlay) {
        painter.save();
        layers.overlay(painter);
        painter.restore();
    }
}

QImage opaquePicture(const BarBackground::Layers& layers, const QRect& region, bool dark)
{
    QImage image(region.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // paintLayers() covers only the bar, so this fill is what shows where the region reaches past
    // it.
    image.fill(dark ? darkGround : lightGround);
    QPainter painter(&image);
    painter.translate(-region.topLeft());
    paintLayers(painter, layers, {.dark = dark});
    return image;
}

QImage middleLineOf(const BarBackground::Layers& layers, bool dark)
{
    // At least one pixel wide, as an image of no width would be null.
    const QRect middleLine(0, int(StatusBar::thickness / 2), std::max(int(layers.width), 1), 1);
    return opaquePicture(layers, middleLine, dark);
}

} // namespace

BarBackground::BarBackground(WindowNumbers& numbers)
    : m_numbers(numbers)
{
}

void BarBackground::setScreens(const std::vector<BarScreen>& screens)
{
    // Screens that stay keep their overlay and window numbers. Those no longer listed are dropped
    // with the old map.
    auto previous = std::exchange(m_layers, {});
    for (const BarScreen& screen : screens) {
        Layers& layers = m_layers[screen.id];
        if (previous.contains(screen.id))
            layers = previous[screen.id];
        else
            layers = {.wallpaperWindow = m_numbers.take(), .groundWindow = m_numbers.take()};
        layers.width = screen.frame.width();
    }
    chooseInks();
}

void BarBackground::setLook(BarLook look)
{
    if (std::exchange(m_look, look) == look)
        return;
    chooseInks();
    Q_EMIT changed();
}

void BarBackground::setOverlay(std::uint32_t screen, Drawing drawing)
{
    const auto found = m_layers.find(screen);
    if (found == m_layers.end())
        return;

    Layers& layers = found->second;
    // A new drawing in place of an old one keeps the window number; only the first, or one after a
    // removal, takes a fresh number.
    if (!drawing)
        layers.overlayWindow = 0;
    else if (!layers.overlay)
        layers.overlayWindow = m_numbers.take();
    layers.overlay = std::move(drawing);
    chooseInks();
    Q_EMIT changed();
}

void BarBackground::paint(QPainter& painter, const BarScreen& screen) const
{
    paintLayers(painter, layers(screen), m_look);
}

QImage BarBackground::picture(const BarScreen& screen, const QRect& region) const
{
    return opaquePicture(layers(screen), region, m_look.dark);
}

QList<BarBackground::InkRun> BarBackground::inksBehind(const BarScreen& screen, const QRectF& frame) const
{
    const QImage& line = layers(screen).middleLine;
    if (line.isNull())
        return {{frame, m_look.dark ? lightInk : darkInk}};

    // A stretch that lies beyond an end of the bar takes the ink of that end.
    const auto inkAt = [&](double x) {
        // On a bar that starts at 1440, x = 1500.5 reads pixel 60. A grey of 149 there gives light
        // ink, 150 dark.
        const int pixel = std::clamp(int(std::floor(x - screen.frame.left())), 0, line.width() - 1);
        return qGray(line.pixel(pixel, 0)) < darkestGroundForDarkInk ? lightInk : darkInk;
    };
    QList<InkRun> runs;
    // Steps end at whole points: a frame from 10.4 to 12.2 is read as 10.4 to 11, 11 to 12 and 12
    // to 12.2, and neighbours of equal ink are joined.
    for (double x = frame.left(); x < frame.right(); x = std::floor(x) + 1) {
        const QColor ink = inkAt(x);
        const double end = std::min(std::floor(x) + 1, frame.right());
        if (!runs.isEmpty() && runs.back().ink == ink)
            runs.back().frame.setRight(end);
        else
            runs.append({QRectF(QPointF(x, frame.top()), QPointF(end, frame.bottom())), ink});
    }
    // A frame without width never enters the loop, but still gets one run, so the result is never
    // empty.
    if (runs.isEmpty())
        runs.append({frame, inkAt(frame.left())});
    return runs;
}

void BarBackground::chooseInks()
{
    for (auto& [screen, layers] : m_layers)
        layers.middleLine = middleLineOf(layers, m_look.dark);
}

} // namespace Pellmora

#include "moc_BarBackground.cpp"
