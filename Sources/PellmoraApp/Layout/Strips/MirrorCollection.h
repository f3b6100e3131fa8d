#pragma once

#include <PellmoraApp/Layout/Strips/MirrorTile.h>
#include <PellmoraApp/Layout/Strips/StripDropRule.h>
#include <PellmoraCore/Layout/Planning/LayoutAnchor.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

/// The tiles of one strip, and what a drag does to them. It knows nothing of the menu bar: its host hands it tiles and
/// decides what a drop means.
///
/// While a drag involves the strip, one tile is its slot, which follows the pointer: the dragged tile itself, or a
/// placeholder for one from elsewhere. Updates that would move a tile wait until the drag is over.
class MirrorCollection final : public Presenter {
    Q_OBJECT

public:
    struct Content {
        MirrorTiles tiles{};
        bool movable = false;
        QString emptyText{};
    };

    /// Where a drop landed. Without an anchor, the strip has no tile that could be one.
    struct Place {
        std::optional<QUuid> anchor{};
        RelocationSide side = RelocationSide::right;

        bool operator==(const Place&) const = default;
    };

    /// What a drop, a tap or a drag means, which only the host knows.
    struct Hooks {
        /// True when the drop is taken. The host shows its outcome before it returns, even if the real move has only
        /// begun.
        Hook<bool(const MirrorDrop&, const Place&)> drop;
        /// `frame` is the tile's, on the screen.
        Hook<void(QUuid id, const QRectF& frame)> tap;
        Hook<void(const MirrorTile&)> pinnedDrag;
    };

    explicit MirrorCollection(Hooks hooks);

    void show(Content content);
    [[nodiscard]] const MirrorTiles& tiles() const { return m_tiles; }
    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void tap(const QString& id, const QRectF& frame);

    /// False when the tile stays where it is.
    Q_INVOKABLE bool beginDrag(const QString& id);
    Q_INVOKABLE void endDrag();

    /// A drag is over the strip, at `x` from the row's right end. False when it can't be dropped here.
    Q_INVOKABLE bool moveSlot(const QString& payload, double x, double width);
    /// The drag has left. The slot of a tile of this strip stays open.
    Q_INVOKABLE void closePlaceholder();
    Q_INVOKABLE bool acceptDrop(const QString& payload);

private:
    [[nodiscard]] std::optional<qsizetype> indexOf(const std::optional<QUuid>& id) const;
    [[nodiscard]] qsizetype slotIndexAt(double x) const;
    [[nodiscard]] Place placeOf(qsizetype slot) const;

    Hooks m_hooks;
    Content m_content;
    MirrorTiles m_tiles;
    std::optional<QUuid> m_slot;
    const QUuid m_placeholderID = QUuid::createUuid();
};

} // namespace Pellmora
