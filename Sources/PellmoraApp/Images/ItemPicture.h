#pragma once

#include <QImage>

namespace Pellmora {

/// The picture of a status item, ready to be drawn. Pictures are equal when they share their pixels.
struct ItemPicture {
    static constexpr double bandHeight = 24;
    static constexpr double sideMargin = 2;
    static constexpr double greatestDrawnHeight = 40;

    QImage image;
    double scale = 1; ///< Pixels to the point, which is also the image's device pixel ratio.

    /// Cuts a window's capture down to a band at its middle and to what is drawn in it, with a narrow margin.
    /// `fallbackScale` counts when the scale doesn't follow from the window's height in points.
    [[nodiscard]] static ItemPicture normalized(const QImage& capture, double frameHeight, double fallbackScale);

    /// In points.
    [[nodiscard]] QSizeF size() const { return QSizeF(image.size()) / scale; }
    /// The size at which bars and tiles draw it: a tall picture is scaled down. Empty for a picture without pixels.
    [[nodiscard]] QSizeF drawnSize() const;

    bool operator==(const ItemPicture& other) const
    {
        return image.cacheKey() == other.image.cacheKey() && scale == other.scale;
    }
};

} // namespace Pellmora
