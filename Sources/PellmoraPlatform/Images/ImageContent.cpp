/*
 * Brings pictures to a common size and pixel format, so that their pixels can be read directly or
 * hashed.
 */
#include <PellmoraPlatform/Images/ImageContent.h>

#include <QCryptographicHash>

namespace Pellmora::ImageContent {

namespace {

constexpr QSize hashedSize{64, 24};

} // namespace

QImage render(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty())
        return {};
    // Scaling premultiplied colours keeps the hidden colour of transparent pixels from bleeding
    // into the edges.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

std::span<const Pixel> pixels(const QImage& rendered)
{
    // Rows of four-byte pixels need no padding, so the whole buffer reads as one run.
    return {reinterpret_cast<const Pixel*>(rendered.constBits()), std::size_t(rendered.sizeInBytes()) / sizeof(Pixel)};
}

std::optional<QByteArray> contentHash(const QImage& image)
{
    // Each digest covers 64 × 24 × 4 = 6144 bytes, whatever the picture's size.
    const QImage rendered = render(image, hashedSize);
    if (rendered.isNull())
        return std::nullopt;
    return QCryptographicHash::hash(QByteArrayView(rendered.constBits(), rendered.sizeInBytes()),
                                    QCryptographicHash::Sha256);
}

} // namespace Pellmora::ImageContent
