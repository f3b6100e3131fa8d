#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <PellmoraDesktop/MenuBar/StatusItem.h>
#include <PellmoraDesktop/Tray/TrayIcon.h>
#include <PellmoraFoundation/Literals.h>

#include <QPainter>
#include <QPixmapCache>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

QImage square(int side, int hue = 0)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromHsv(hue, 255, 255));
    return image;
}

TEST(ImageIcon, ServesTheSmallestPictureThatCoversTheSizeAskedForAndNeverEnlargesOne)
{
    const QIcon icon = imageIcon({square(48), QImage(), square(16), square(32)});
    const struct {
        QSize asked;
        qreal scale;
        QSize served;
    } cases[] = {
        {{16, 16}, 1, {16, 16}}, {{20, 20}, 1, {20, 20}}, {{64, 64}, 1, {48, 48}},
        {{16, 16}, 2, {32, 32}}, {{30, 10}, 1, {10, 10}},
    };
    for (const auto& [asked, scale, served] : cases) {
        SCOPED_TRACE(testing::Message() << asked.width() << "x" << asked.height() << " at " << scale);
        EXPECT_EQ(icon.pixmap(asked, scale).size(), served);
        EXPECT_EQ(icon.actualSize(asked), icon.pixmap(asked).size());
    }

    QIcon mask = icon;
    mask.setIsMask(true);
    EXPECT_EQ(mask.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    EXPECT_TRUE(imageIcon({QImage()}).isNull());
}

/// The bar paints every picture of every tray item, and a program that animates its icon sends a new one each time.
/// Once such a picture has gone, nothing of it may stay behind in the pixmap cache.
TEST(ImageIcon, LeavesNothingInThePixmapCache)
{
    const std::pair<const char*, QIcon (*)(const QImage&)> makers[] = {
        {"image icon", [](const QImage& image) { return imageIcon({image}); }},
        {"status image", [](const QImage& image) { return StatusImage::fromImage(image, false).icon; }},
        {"tray icon", [](const QImage& image) { return TrayIcon::load({.pixmaps = {image}}).toStatusImage().icon; }},
    };
    const int limit = QPixmapCache::cacheLimit();
    // Full, the cache lets go first of what was used least recently: here, the sentinel.
    constexpr int smallLimitKiB = 64;
    QPixmapCache::setCacheLimit(smallLimitKiB);

    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        const QPixmapCache::Key sentinel = QPixmapCache::insert(QPixmap::fromImage(square(8)));
        for (int picture = 0; picture < 40; ++picture) {
            const QIcon icon = make(square(32, picture * 9));
            paintIcon(painter, icon, {0, 0, 32, 32}, std::nullopt);
            paintIcon(painter, icon, {0, 0, 18, 18}, Qt::black);
        }
        QPixmap kept;
        EXPECT_TRUE(QPixmapCache::find(sentinel, &kept));
        QPixmapCache::remove(sentinel);
    }
    QPixmapCache::setCacheLimit(limit);
}

} // namespace
} // namespace Pellmora
