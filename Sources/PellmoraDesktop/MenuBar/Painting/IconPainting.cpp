/*
 * Serves an icon from pictures of several sizes and paints icons on whole device pixels, tinted or
 * not. The engine keeps its pictures sorted by area, and both the size it reports and the pixmap
 * it makes come from bestFor and fitted, so the two agree. The last scaled pixmap is remembered
 * and must be cleared whenever the pictures change.
 */
#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>

#include <QIconEngine>
#include <QPainter>

namespace Pellmora {

namespace {

/// Holds nothing but its pictures.
class ImageIconEngine final : public QIconEngine {
public:
    explicit ImageIconEngine(QList<QImage> images)
        : m_images(std::move(images))
    {
        arrange();
    }

    [[nodiscard]] QIconEngine* clone() const override { return new ImageIconEngine(*this); }
    [[nodiscard]] bool isNull() override { return m_images.isEmpty(); }

    [[nodiscard]] QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const QImage& image : std::as_const(m_images))
            sizes.append(image.size());
        return sizes;
    }

    [[nodiscard]] QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const QImage* image = bestFor(size);
        return image ? fitted(image->size(), size) : QSize();
    }

    void addPixmap(const QPixmap& pixmap, QIcon::Mode, QIcon::State) override
    {
        m_images.append(pixmap.toImage());
        arrange();
        // The new picture may suit the remembered size better, so the old pixmap must go.
        m_lastScaled = {};
    }

    void paint(QPainter* painter, const QRect& frame, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(frame, scaledPixmap(frame.size() * scale, mode, state, scale));
    }

    [[nodiscard]] QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    /// `size` is in pixels.
    [[nodiscard]] QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal) override
    {
        // The size alone is key enough, since mode, state and scale do not affect the result.
        if (m_lastScaled.size == size)
            return m_lastScaled.pixmap;
        const QImage* image = bestFor(size);
        if (!image)
            return {};
        const QSize pixels = fitted(image->size(), size);
        QPixmap pixmap = QPixmap::fromImage(
            pixels == image->size() ? *image : image->scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(1);
        m_lastScaled = {size, pixmap};
        return pixmap;
    }

private:
    // Drops null pictures and sorts by area, in 64 bits so that the product cannot overflow.
    // bestFor relies on this order.
    void arrange()
    {
        m_images.removeAll(QImage());
        std::ranges::sort(m_images, {}, [](const QImage& image) { return qint64(image.width()) * image.height(); });
    }

    // With squares of 16, 32 and 64, a request for 22 gets 32 and one for 100 gets 64. The pointer
    // leads into m_images, so it holds only until the list changes.
    [[nodiscard]] const QImage* bestFor(const QSize& size) const
    {
        if (m_images.isEmpty() || size.isEmpty())
            return nullptr;
        const auto covers = [&](const QImage& image) {
            return image.width() >= size.width() && image.height() >= size.height();
        };
        const auto found = std::ranges::find_if(m_images, covers);
        return found != m_images.end() ? &*found : &m_images.back();
    }

    // Shrinks but never enlarges. A picture of 100 by 1 in a room of 10 by 10 would come to 10 by
    // 0, hence the minimum of 1.
    [[nodiscard]] static QSize fitted(QSize image, const QSize& room)
    {
        if (image.width() > room.width() || image.height() > room.height())
            image = image.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
        return image;
    }

    QList<QImage> m_images; // The smallest first.
    /// The bar asks for the same size at every frame, and smooth scaling is dear.
    struct {
        QSize size;
        QPixmap pixmap;
    } m_lastScaled;
};

} // namespace

void paintIcon(QPainter& painter, const QIcon& icon, const QRectF& frame, std::optional<QColor> tint)
{
    const double scale = painter.device()->devicePixelRatio();
    QImage image = icon.pixmap(frame.size().toSize(), scale).toImage();
    if (image.isNull())
        return;

    image.setDevicePixelRatio(1);
    image = image.scaled((frame.size() * scale).toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (tint) {
        // SourceIn keeps the alpha already there and takes its colour from the fill, so the format
        // must have alpha.
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter tinter(&image);
        tinter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tinter.fillRect(image.rect(), *tint);
    }

    // At scale 2, a frame 18 wide from x = 10.25 has its centre at pixel 38.5. A picture of 36
    // pixels would start at 20.5, which rounds to 21 and is drawn at 10.5 points.
    const QPoint topLeftPixel = (frame.center() * scale - QPointF(image.width(), image.height()) / 2).toPoint();
    image.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(topLeftPixel) / scale, image);
}

QIcon imageIcon(QList<QImage> images)
{
    auto engine = std::make_unique<ImageIconEngine>(std::move(images));
    // Null pictures are gone by now, so a list of nothing else gives a null icon. Otherwise the
    // QIcon takes ownership of the engine.
    return engine->isNull() ? QIcon() : QIcon(engine.release());
}

} // namespace Pellmora
