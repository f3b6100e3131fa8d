/*
 * Builds the tiles of a layout strip, places them in a row and turns them into records for the
 * view. A running item starts as a placeholder, whose picture and width are replaced only when a
 * capture exists. Placing reads nothing but the widths and the order of the tiles, so both must be
 * final before the row is described.
 */
#include <PellmoraApp/Layout/Strips/MirrorTile.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutBoard.h>
#include <PellmoraApp/Layout/Strips/StripDropRule.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraViews/Presenter.h>

#include <QPainter>
#include <QtMath>

namespace Pellmora {

namespace {

constexpr double leastPictureWidth = 12;
constexpr double placeholderWidth = 36;

QImage grayMark(int side, double radius)
{
    // Drawn at four times the size for sharp screens: side 12 gives 48 by 48 pixels. The ratio is
    // set before the painter opens, so drawing still counts in units of `side`.
    constexpr int scale = 4;
    QImage image(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::gray));
    painter.drawRoundedRect(QRectF(0, 0, side, side), radius, radius);
    return image;
}

MirrorTile showing(QUuid id, QString label, const QImage& image, double width)
{
    // The flags not named here stay false and there is no tap hint, so a caller must set whatever
    // else applies.
    return {.id = id,
            .picture = image,
            .pictureSize = image.deviceIndependentSize(),
            .width = width,
            .label = std::move(label)};
}

ViewRecord describeTile(const MirrorTile& tile, const QRectF& frame)
{
    // Being pinned wins over a tap hint, and the text about dragging is the fallback for tiles
    // with neither.
    const QString hint =
        tile.pinned ? L10n::translate(u"不可移动"_s) : tile.tapHint.value_or(L10n::translate(u"可拖动到其他位置"_s));
    return {{"id", tile.id.toString(QUuid::WithoutBraces)},
            {"payload", StripDropRule::payload(tile.id)},
            {"x", frame.x()},
            {"width", frame.width()},
            {"picture", tile.picture},
            {"pictureSize", tile.pictureSize},
            {"label", tile.label},
            {"tip", tile.pinned ? L10n::format(u"%@：不可移动"_s, tile.label) : tile.label},
            {"hint", hint},
            {"pinned", tile.pinned},
            {"clickable", tile.tapHint.has_value()}};
}

} // namespace

MirrorTile MirrorTile::of(const DiscoveredItem& item, const MenuBarImageModel& images)
{
    MirrorTile tile = placeholder(item.id, L10n::itemName(item.title));
    if (const auto captured = images.image(item)) {
        tile.picture = captured->image;
        tile.pictureSize = captured->drawnSize();
        // Rounded up to whole points and kept at 12 or more: a picture 17.3 wide gives 18, one 5
        // wide gives 12. `pictureSize` keeps the exact size.
        tile.width = std::max<double>(qCeil(tile.pictureSize.width()), leastPictureWidth);
    }
    tile.systemPinned = LayoutBoard::isPinned(item);
    tile.anchorable = !LayoutBoard::isOwnIcon(item);
    // Our own icon is pinned here too, though `systemPinned` may be false for it.
    tile.pinned = tile.systemPinned || !tile.anchorable;
    return tile;
}

MirrorTile MirrorTile::placeholder(QUuid id, QString label)
{
    static const QImage placeholderMark = grayMark(12, 2.5);
    return showing(id, std::move(label), placeholderMark, placeholderWidth);
}

MirrorTile MirrorTile::pill(QUuid id, QString label, const QImage& image)
{
    MirrorTile tile = showing(id, std::move(label), image, image.deviceIndependentSize().width());
    tile.anchorable = true;
    return tile;
}

MirrorTile MirrorTile::landing(QUuid id, double width)
{
    static const QImage landingDot = grayMark(13, 6.5);
    return showing(id, L10n::translate(u"放在这里"_s), landingDot, width);
}

QList<QRectF> RightAlignedRowLayout::restingFrames(const MirrorTiles& tiles)
{
    QList<QRectF> frames(tiles.size());
    double right = 0;
    // Runs from the last tile to the first, because each right edge depends on the tile after it.
    // Widths 20 and 30 put the last tile at -30 to 0 and the first at -60 to -40, with the gap of
    // 10 between them.
    for (qsizetype index = tiles.size() - 1; index >= 0; --index) {
        frames[index] = QRectF(right - tiles[index].width, 0, tiles[index].width, MirrorTile::height);
        right = frames[index].left() - gap;
    }
    return frames;
}

QVariantList RightAlignedRowLayout::describe(const MirrorTiles& tiles)
{
    const QList<QRectF> frames = restingFrames(tiles);
    QVariantList records;
    for (qsizetype index = 0; index < tiles.size(); ++index)
        records.append(describeTile(tiles[index], frames[index]));
    return records;
}

} // namespace Pellmora
