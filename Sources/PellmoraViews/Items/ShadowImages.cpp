/*
 * Computes a soft shadow pixel by pixel from the radius, blur and colour in the id, fading with
 * the distance from a circle about the centre.
 */
#include <PellmoraViews/Items/ShadowImages.h>

#include <cmath>

namespace Pellmora {

ShadowImages::ShadowImages()
    : QQuickImageProvider(Image)
{
}

QImage ShadowImages::requestImage(const QString& id, QSize* size, const QSize&)
{
    constexpr int largest = 256;
    const int radius = std::clamp(id.section(u'/', 0, 0).toInt(), 0, largest);
    // Text that is not a number reads as 0; the blur is raised to 1 because it divides below.
    const int blur = std::clamp(id.section(u'/', 1, 1).toInt(), 1, largest);
    const QRgb color = id.section(u'/', 2, 2).toUInt(nullptr, 16);

    const int middle = radius + blur;
    // Radius 10 and blur 20 give 61 pixels a side: the centre and 30 around it.
    QImage image(2 * middle + 1, 2 * middle + 1, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A blurred edge follows the error function, which has all but vanished at 2.
            const double outside = std::hypot(x - middle, y - middle) - radius;
            // On the circle itself exactly half of the opacity remains.
            const double coverage = std::erfc(2 * outside / blur) / 2;
            image.setPixel(x, y, qRgba(qRed(color), qGreen(color), qBlue(color), qRound(qAlpha(color) * coverage)));
        }
    }
    *size = image.size();
    return image;
}

} // namespace Pellmora
