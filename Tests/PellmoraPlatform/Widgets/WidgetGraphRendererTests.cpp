/*
 * Draws widget graphs and probes single pixels, one that must be inked and one that must be blank.
 * This pins down where a value lands without fixing the exact edges.
 */
#include <PellmoraFoundation/Literals.h>
#include <PellmoraPlatform/Widgets/WidgetGraphRenderer.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum GraphSettings::Style;

// Appends each inner list as one line of the series. The result measures the image's own size
// times `scale` in pixels.
QImage chart(const GraphSettings& settings, const QList<QList<double>>& lines, double scale = 1)
{
    WidgetSeries series;
    for (qsizetype index = 0; index < lines.size(); ++index)
        series.append(lines[index], index, settings.dataPoints);
    const StatusImage image = WidgetGraphRenderer::image(settings, series);
    return image.icon.pixmap(image.size, scale).toImage();
}

TEST(WidgetGraphRenderer, InkLiesWhereTheValuesSay)
{
    struct Case {
        GraphSettings settings;
        QList<QList<double>> lines;
        QPoint inked;
        QPoint blank;
    };
    // Points fill in from the right, so three values reach x = 40 but not x = 30. A value of 500
    // is held at the edge, which inversion moves to the bottom. The pie's 50 covers the right
    // half.
    const Case cases[] = {
        {{.style = line}, {{100, 100, 100}}, {40, 1}, {30, 1}},
        {{.style = line, .lines = {{{.inverted = true}}}}, {{500, 500}}, {40, 20}, {40, 1}},
        {{.style = line, .lines = {{{.fill = WidgetColor{}}}}}, {{50, 50}}, {40, 18}, {40, 5}},
        {{.style = verticalBars}, {{0, 50}}, {40, 15}, {36, 15}},
        {{.style = horizontalBars, .lineCount = 2}, {{}, {100, 50}}, {20, 15}, {20, 5}},
        {{.style = pie}, {{50}}, {27, 11}, {17, 11}},
        {{.bordered = true}, {}, {20, 1}, {20, 11}},
        {{.style = horizontalBars, .label = u"CPU"_s}, {{100}}, {40, 2}, {5, 2}},
    };
    for (const Case& row : cases) {
        const QImage image = chart(row.settings, row.lines);
        // Half opacity is enough for ink, since smoothed edges may be paler. The printed number is
        // the index of the case.
        EXPECT_GT(image.pixelColor(row.inked).alpha(), 128) << &row - cases;
        EXPECT_EQ(image.pixelColor(row.blank).alpha(), 0) << &row - cases;
    }
}

TEST(WidgetGraphRenderer, LaterSlicesOfAPieAreLighter)
{
    // -5 counts as nothing, so 1 and 3 share the circle as a quarter and three quarters. At scale
    // 2 the centre is (44, 22): the first pixel lies in the upper right quarter, the second below
    // it in the last slice, at 153 / 255 = 60 percent.
    const QImage image = chart({.style = pie, .lineCount = 3}, {{1}, {-5}, {3}}, 2);
    ASSERT_EQ(image.size(), QSize(88, 44));
    EXPECT_EQ(image.pixelColor(52, 14).alpha(), 255);
    EXPECT_EQ(image.pixelColor(52, 30).alpha(), 153);
}

TEST(WidgetGraphRenderer, OnlyAColourInUseEndsTheTemplate)
{
    GraphSettings settings;
    // This colour belongs to the second line, so it has no effect until lineCount reaches 2.
    settings.lines[1].color = WidgetColor{.red = 1};
    EXPECT_TRUE(WidgetGraphRenderer::image(settings, WidgetSeries()).isTemplate);
    settings.lineCount = 2;
    EXPECT_FALSE(WidgetGraphRenderer::image(settings, WidgetSeries()).isTemplate);
}

} // namespace
} // namespace Pellmora
