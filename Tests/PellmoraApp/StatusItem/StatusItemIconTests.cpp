/*
 * Renders the status icon in each combination of state and style and inspects the pixels, then
 * checks how a custom image is prepared for storage. Images pass through storableImage, which
 * yields encoded data, and are decoded again before they are drawn or measured. The drawn icons
 * are also collected for a QML sample that is captured for the gallery.
 */
#include <PellmoraApp/StatusItem/StatusItemIcon.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Design/ApplicationIcon.h>
#include <Support/Foundation/Paths.h>
#include <Support/Views/Gallery.h>
#include <Support/Views/ViewStage.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

QImage filled(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Unites one-pixel rectangles over the pixels that aren't fully transparent. A blank image yields
// an empty rectangle.
QRect paintedArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            area |= qAlpha(image.pixel(x, y)) > 0 ? QRect(x, y, 1, 1) : QRect();
    }
    return area;
}

TEST(StatusItemIcon, EveryStyleAndStateLooksDifferentAndOnlyACustomImageKeepsItsColours)
{
    const QImage custom = QImage::fromData(*StatusItemIcon::storableImage(applicationIcon(128)));
    QList<QImage> seen;
    QVariantList icons;
    for (const auto state : {StatusIconState::normal, StatusIconState::paused, StatusIconState::attention}) {
        for (const MenuBarIconStyle style : allCases<MenuBarIconStyle>()) {
            const StatusImage image = StatusItemIcon::make(state, style, custom);
            const QImage pixels = image.icon.pixmap(image.size).toImage();
            EXPECT_EQ(image.isTemplate, style != MenuBarIconStyle::custom);
            // QImage compares by content, so two combinations that look alike fail here. The
            // printed count tells which combination it was.
            EXPECT_FALSE(paintedArea(pixels).isEmpty() || seen.contains(pixels)) << seen.size();
            seen.append(pixels);
            icons.append(QVariantMap{{"image", image.icon}, {"isTemplate", image.isTemplate}});
        }
    }
    // Without an image the custom style falls back to a template drawing.
    EXPECT_TRUE(StatusItemIcon::make(StatusIconState::normal, MenuBarIconStyle::custom).isTemplate);

    Testing::ViewStage stage;
    const View sample{Testing::sourcePath(u"Tests/PellmoraApp/StatusItem/StatusItemIconSample.qml"_s),
                      {{"icons", icons}}};
    Testing::Gallery::capture(stage.open(sample), u"artwork"_s);
}

TEST(StatusItemIcon, AStoredImageIsFittedAndCentredButNeverEnlarged)
{
    // The canvas is 36 by 36 with a margin of 2. 400 by 200 shrinks to 32 by 16, placed at (36 -
    // 32) / 2 = 2 and (36 - 16) / 2 = 10. 8 by 8 covers 16 by 16 and isn't stretched to 32. At 1
    // by 5000 the width would vanish, so it is kept at one pixel.
    const std::pair<QSize, QRect> cases[] = {
        {{400, 200}, {2, 10, 32, 16}}, {{8, 8}, {10, 10, 16, 16}}, {{1, 5000}, {18, 2, 1, 32}}};
    for (const auto& [size, area] : cases) {
        const QImage stored = QImage::fromData(*StatusItemIcon::storableImage(filled(size, Qt::red)), "PNG");
        EXPECT_EQ(stored.size(), QSize(36, 36));
        EXPECT_EQ(paintedArea(stored), area);
    }
    // A null image yields no data at all, so callers have to check before dereferencing.
    EXPECT_FALSE(StatusItemIcon::storableImage({}));
}

} // namespace
} // namespace Pellmora
