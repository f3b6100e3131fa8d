#pragma once

#include <QImage>
#include <QUuid>
#include <QVariantList>

#include <optional>

namespace Pellmora {

class MenuBarImageModel;
struct DiscoveredItem;

/// One item as a strip of the layout editor shows it.
struct MirrorTile {
    static constexpr double height = 40;

    QUuid id; ///< The item's run-time id.
    QImage picture{};
    QSizeF pictureSize{}; ///< In points. The picture stands in the middle of the tile.
    double width = 0;
    QString label{};
    bool pinned = false; ///< It can't be dragged.
    bool systemPinned = false; ///< Nothing can be put to the right of it either.
    bool anchorable = false; ///< A drop can name it as its neighbour.
    std::optional<QString> tapHint{}; ///< What a click does. Without one it does nothing.

    /// A running item, with its captured picture or else a grey mark.
    [[nodiscard]] static MirrorTile of(const DiscoveredItem& item, const MenuBarImageModel& images);
    /// A grey mark, for an item of which there is no picture.
    [[nodiscard]] static MirrorTile placeholder(QUuid id, QString label);
    /// A spacer or a group.
    [[nodiscard]] static MirrorTile pill(QUuid id, QString label, const QImage& image);
    /// The gap that opens where a drop would land.
    [[nodiscard]] static MirrorTile landing(QUuid id, double width);

    bool operator==(const MirrorTile&) const = default;
};

using MirrorTiles = QList<MirrorTile>;

/// A row of tiles that grows leftwards, as the menu bar does. Its right end is at x = 0, so that what is to the right
/// of a change keeps its place, and so does everything when the strip is resized.
namespace RightAlignedRowLayout {

inline constexpr double gap = 10;

[[nodiscard]] QList<QRectF> restingFrames(const MirrorTiles& tiles);
/// The tiles as records, each with its place.
[[nodiscard]] QVariantList describe(const MirrorTiles& tiles);

} // namespace RightAlignedRowLayout

} // namespace Pellmora
