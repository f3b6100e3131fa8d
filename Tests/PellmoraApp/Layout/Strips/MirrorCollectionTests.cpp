/*
 * Exercises the strip's tile collection without any view: tiles are letters, positions are plain
 * numbers, and the drop handler notes where a drop would go. A drag runs through moveSlot(), which
 * opens a placeholder, and acceptDrop(), which hands the resulting place to the handler. The tests
 * after these cover what supports the strips: the exact payload texts, the choice of dark or light
 * content, and the cached pictures of palette pills.
 */
#include <PellmoraApp/Layout/Strips/MirrorCollection.h>
#include <PellmoraApp/Layout/Strips/PalettePill.h>
#include <PellmoraApp/Layout/Strips/StripBackdrop.h>
#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraFoundation/Literals.h>

#include <gtest/gtest.h>

namespace Pellmora::Testing {
namespace {

using Place = MirrorCollection::Place;

// The id is derived from the letter, so the same letter gives the same tile in each list and an
// update can be matched with the tiles already shown.
QUuid idOf(QChar letter)
{
    return QUuid::createUuidV5({}, QString(letter));
}

/// Each letter is a tile 30 points wide. 'C' is the clock and 'P' our own icon.
MirrorTiles tilesOf(QStringView letters)
{
    MirrorTiles tiles;
    for (const QChar letter : letters) {
        tiles.append({.id = idOf(letter),
                      .width = 30,
                      .label = letter,
                      .pinned = letter.isUpper(),
                      .systemPinned = letter == u'C',
                      .anchorable = letter != u'P'});
    }
    return tiles;
}

class MirrorStrip : public testing::Test {
protected:
    void show(QStringView letters) { strip.show({.tiles = tilesOf(letters), .movable = true}); }

    /// The placeholder reads '_'.
    [[nodiscard]] QString shown() const
    {
        QString letters;
        for (const MirrorTile& tile : strip.tiles())
            letters += tile.label.size() == 1 ? tile.label : u"_"_s;
        return letters;
    }

    /// The gap that has so many tiles to its right.
    [[nodiscard]] static double gap(int tilesToTheRight) { return 5 - 40 * tilesToTheRight; }

    // The payload of a tile that is not on the strip, as if it were dragged in from another one.
    const QString stranger = StripDropRule::payload(idOf(u'z'));
    std::optional<Place> dropped;
    bool takesDrops = true;
    // The handler writes to the fields above, so they are declared before the strip.
    MirrorCollection strip{{.drop =
                                [this](const MirrorDrop&, const Place& place) {
                                    dropped = place;
                                    return takesDrops;
                                },
                            .tap = [](QUuid, const QRectF&) {},
                            .pinnedDrag = [](const MirrorTile&) {}}};
};

TEST_F(MirrorStrip, ADropIsAnchoredToTheNearestTileThatCanBeOne)
{
    using enum RelocationSide;
    // Too far left means the left end: 9 tiles on a strip of two gives _ab. Nothing goes right of
    // the clock, so aC with gap 0 opens a_C. P cannot be an anchor, so aPb with gap 2 falls back
    // on the right side of a. With no possible anchor the place stays empty.
    const struct {
        QStringView tiles;
        int tilesToTheRight;
        QStringView opened;
        Place place;
    } cases[] = {
        {u"", 0, u"_", {}},
        {u"ab", 1, u"a_b", {idOf(u'b'), left}},
        {u"ab", 0, u"ab_", {idOf(u'b'), right}},
        {u"ab", 9, u"_ab", {idOf(u'a'), left}},
        {u"aC", 0, u"a_C", {idOf(u'C'), left}},
        {u"aPb", 2, u"a_Pb", {idOf(u'a'), right}},
        {u"Pb", 2, u"_Pb", {idOf(u'b'), left}},
        {u"aP", 0, u"aP_", {idOf(u'a'), right}},
        {u"P", 1, u"_P", {}},
    };
    for (const auto& [tiles, tilesToTheRight, opened, place] : cases) {
        SCOPED_TRACE(qPrintable(opened.toString()));
        show(tiles);
        ASSERT_TRUE(strip.moveSlot(stranger, gap(tilesToTheRight), 30));
        EXPECT_EQ(shown(), opened);
        EXPECT_TRUE(strip.acceptDrop(stranger));
        EXPECT_EQ(dropped, place);
    }
}

TEST_F(MirrorStrip, UpdatesThatWouldMoveTilesWaitForTheEndOfTheDrag)
{
    show(u"abc");
    ASSERT_TRUE(strip.beginDrag(idOf(u'c').toString()));

    MirrorTiles renamed = tilesOf(u"abc");
    renamed.first().label = u"x"_s;
    strip.show({.tiles = renamed, .movable = true});
    // A new label moves nothing, so it is applied in the middle of the drag.
    EXPECT_EQ(shown(), u"xbc");

    const QString payload = StripDropRule::payload(idOf(u'c'));
    strip.moveSlot(payload, gap(2), 30);
    show(u"ab");
    strip.closePlaceholder();
    // The list without c is held back: c stays in the gap it was moved to, before b. Only the end
    // of the drag brings in ab, and with it the old label of a.
    EXPECT_EQ(shown(), u"xcb");

    strip.endDrag();
    EXPECT_EQ(shown(), u"ab");
}

TEST_F(MirrorStrip, WhatIsRefusedLeavesNoTrace)
{
    show(u"aC");
    takesDrops = false;
    strip.moveSlot(stranger, gap(1), 30);
    EXPECT_FALSE(strip.acceptDrop(stranger));
    EXPECT_FALSE(strip.moveSlot(u"some text"_s, 0, 30));
    EXPECT_FALSE(strip.beginDrag(idOf(u'C').toString()));

    strip.show({.tiles = tilesOf(u"aC"), .movable = false});
    EXPECT_FALSE(strip.beginDrag(idOf(u'a').toString()));
    EXPECT_FALSE(strip.moveSlot(stranger, 0, 30));
    // No placeholder may be left behind by any of the refused steps.
    EXPECT_EQ(shown(), u"aC");
}

TEST(DragPayloads, OnlyTheExactFormsCarryAnything)
{
    const QString id = u"0A1B2C3D-0000-4000-8000-00000000000F"_s;
    const QUuid uuid = QUuid::fromString(id);
    // Payloads are written with the id in capitals and without braces, but small letters are read
    // as well.
    EXPECT_EQ(StripDropRule::payload(uuid), u"pellmora:observed:"_s + id);
    EXPECT_EQ(StripDropRule::drop(u"pellmora:observed:0a1b2c3d-0000-4000-8000-00000000000f"), MirrorDrop(uuid));
    // Palette kinds are compared exactly: a capital letter or a trailing space makes the text
    // worthless, and so does the form used by the layout editor.
    EXPECT_EQ(StripDropRule::drop(u"pellmora:palette:group"), MirrorDrop(PaletteItem::Kind::group));
    for (const QString& text : {u"pellmora:observed:x"_s, u"pellmora:palette:Group"_s, u"pellmora:palette:spacer "_s,
                                LayoutInteraction::payload(uuid, false)})
        EXPECT_FALSE(StripDropRule::drop(text)) << qPrintable(text);

    const std::vector<LayoutEntry> entries{{.identity = {.logicalID = uuid}}};
    const QString fromPreview = u"pellmora:preview:"_s + id;
    // A preview payload counts only in the preview, and only if its entry exists.
    EXPECT_EQ(LayoutInteraction::sourceID(fromPreview, true, entries), uuid);
    EXPECT_FALSE(LayoutInteraction::sourceID(fromPreview, false, entries));
    EXPECT_FALSE(LayoutInteraction::sourceID(fromPreview, true, {}));
}

TEST(StripColors, ContentTurnsDarkOnlyOnALightBackdrop)
{
    EXPECT_FALSE(StripBackdrop::usesDarkContent(std::nullopt));
    EXPECT_FALSE(StripBackdrop::usesDarkContent(QColor(153, 153, 153)));
    EXPECT_TRUE(StripBackdrop::usesDarkContent(QColor(154, 154, 154)));
    // The limit for grey lies between 153 and 154. Magenta has a channel mean of 170 and still
    // keeps light content, so a plain mean would not do here.
    EXPECT_FALSE(StripBackdrop::usesDarkContent(QColor(Qt::magenta)));
}

TEST(PalettePills, AreDrawnOnceAndFallBackToTheDefaultSymbol)
{
    const PalettePill pills;
    const QImage plain = pills.image({PaletteGroup{}}, true);
    // Equal cache keys mean the same picture and not just an equal one, so the unknown symbol must
    // lead to the cached default.
    EXPECT_EQ(pills.image({PaletteGroup{.symbol = u"no.such.symbol"_s}}, true).cacheKey(), plain.cacheKey());
    EXPECT_NE(pills.image({PaletteGroup{}}, false), plain);
    EXPECT_GT(pills.image({PaletteGroup{.title = u"Tools"_s}}, true).width(), plain.width());
}

} // namespace
} // namespace Pellmora::Testing
