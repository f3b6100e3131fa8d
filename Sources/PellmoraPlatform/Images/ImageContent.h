#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>
#include <span>

/// What a picture shows, whatever its size and pixel format. Every function may be called from any thread.
namespace Pellmora::ImageContent {

/// The picture stretched to `size`, as premultiplied red, green, blue and alpha bytes. Null when either is empty.
[[nodiscard]] QImage render(const QImage& image, QSize size);

struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

/// The pixels of what `render` gave, row after row.
[[nodiscard]] std::span<const Pixel> pixels(const QImage& rendered);

/// A SHA-256 digest that changes when the picture does.
[[nodiscard]] std::optional<QByteArray> contentHash(const QImage& image);

} // namespace Pellmora::ImageContent
