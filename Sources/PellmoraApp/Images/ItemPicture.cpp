/*
 * Turns the capture of a window into a picture ready to be drawn. The scale is settled first,
 * because the band's height and the side margin are both converted from points to pixels with it;
 * then the rows are cropped and the sides trimmed.
 */
#include <PellmoraApp/Images/ItemPicture.h>

#include <cmath>

namespace Pellmora {

namespace {

double scaleOf(const QImage& capture, double frameHeight, double fallback)
{
    // A capture of 48 pixels for a frame of 24 points gives 2. A frame without height gives 0 and
    // so the fallback.
    const double measured = frameHeight > 0 ? std::round(capture.height() / frameHeight) : 0;
    if (measured < 1)
        return fallback;

    // Rounding would take a screen at 125% for one at 100%, and cut its pictures short.
    const bool fallbackFits = std::abs(frameHeight * fallback - capture.height()) < 1;
    // 30 pixels over 24 points round to 1, but a fallback of 1.25 predicts exactly 30 and wins.
    return fallbackFits ? fallback : measured;
}

QImage middleBand(const QImage& image, double scale)
{
    const int height = qRound(scale * ItemPicture::bandHeight);
    // A crop that would remove one row at most is skipped.
    if (height <= 0 || height + 1 >= image.height())
        return image;
    return image.copy(0, (image.height() - height) / 2, image.width(), height);
}

bool isClearColumn(const QImage& image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) != 0)
            return false;
    }
    return true;
}

QImage trimmingClearColumns(const QImage& image, double scale)
{
    int left = 0;
    while (left < image.width() && isClearColumn(image, left))
        ++left;
    // Past this point some column is drawn, which is what ends the loop from the right.
    if (left == image.width())
        return image;

    int right = image.width() - 1;
    while (isClearColumn(image, right))
        --right;

    const int margin = qRound(scale * ItemPicture::sideMargin);
    // The intersection keeps the margins inside the image.
    const QRect kept = QRect(QPoint(left - margin, 0), QPoint(right + margin, image.height() - 1)) & image.rect();
    return kept == image.rect() ? image : image.copy(kept);
}

} // namespace

ItemPicture ItemPicture::normalized(const QImage& capture, double frameHeight, double fallbackScale)
{
    const double scale = scaleOf(capture, frameHeight, fallbackScale);
    if (!std::isfinite(scale) || scale <= 0)
        return {capture, scale};

    QImage image = trimmingClearColumns(middleBand(capture, scale), scale);
    image.setDevicePixelRatio(scale);
    return {image, scale};
}

QSizeF ItemPicture::drawnSize() const
{
    if (image.isNull() || !std::isfinite(scale) || scale <= 0)
        return {0, 0};
    // A picture 80 points high is halved.
    return size() * std::min(greatestDrawnHeight / size().height(), 1.0);
}

} // namespace Pellmora
