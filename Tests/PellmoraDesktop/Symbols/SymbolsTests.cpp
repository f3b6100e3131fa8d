/*
 * Checks the symbol table against its glyph files and the pictures drawn from them. Names are
 * looked up exactly, and an unknown one gives the fallback's picture instead of an empty one.
 */
#include <PellmoraDesktop/Symbols/SymbolTable.h>
#include <PellmoraDesktop/Symbols/Symbols.h>
#include <PellmoraFoundation/Literals.h>

#include <QFile>
#include <QPainter>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(Symbols, EveryNameIsListedOnceAndHasAGlyphThatDrawsSomething)
{
    const QImage blank = Symbols::image(u"circle", Qt::transparent, 16);
    for (const SymbolTable::Row& row : SymbolTable::rows()) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        // Compares addresses, so a second row with the same name would fail even if its contents
        // were equal.
        EXPECT_EQ(SymbolTable::find(name), &row);
        EXPECT_TRUE(QFile::exists(SymbolTable::glyphPath(row)));
        EXPECT_NE(Symbols::image(name, Qt::black, 16), blank);
    }
}

TEST(Symbols, AnUnknownNameDrawsTheFallback)
{
    // Empty, wrong case, a path and a wrong separator: none may be corrected or reach a file.
    for (const QString& name : {u""_s, u"Star"_s, u"../gear"_s, u"gear-fill"_s}) {
        EXPECT_EQ(Symbols::knownOr(name, u"star"_s), u"star"_s);
        EXPECT_EQ(Symbols::image(name, Qt::black, 16), Symbols::image(Symbols::fallbackName, Qt::black, 16));
    }
}

TEST(Symbols, AnImageHasTheColourSizeAndScaleAskedFor)
{
    const QColor color(255, 0, 0, 128);
    const QImage image = Symbols::image(u"circle.fill", color, 15, 2);
    EXPECT_EQ(image.size(), QSize(30, 30));
    EXPECT_EQ(image.devicePixelRatio(), 2);
    EXPECT_EQ(image.pixelColor(15, 15).rgba(), color.rgba());
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_TRUE(Symbols::image(u"circle.fill", color, 0).isNull());
}

TEST(Symbols, PaintingCentresTheSymbolOnWholePixels)
{
    QImage canvas(80, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(2);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    Symbols::paint(painter, u"gearshape", QRectF(0.1, 2.1, 40, 16), Qt::blue);
    painter.end();
    // The centred square starts at (12.1, 2.1), which at scale 2 is (24.2, 4.2) and must snap to
    // pixel (24, 4).
    EXPECT_EQ(canvas.copy(24, 4, 32, 32), Symbols::image(u"gearshape", Qt::blue, 16, 2));
}

} // namespace
} // namespace Pellmora
