#pragma once

#include <QQuickImageProvider>

namespace Pellmora {

/// The pictures that `Shadow` stretches, since the software renderer has no blur. The id is "radius/blur/AARRGGBB".
/// A picture is the shadow of the smallest rounded square that has a row and a column of pixels to stretch.
class ShadowImages final : public QQuickImageProvider {
public:
    ShadowImages();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace Pellmora
