/*
 * Keeps two versions of a strip: the content last given by the host, and the tiles on view, which
 * a drag may reorder. Moving the slot changes only the tiles on view, so ending the drag just
 * copies the content back. A drop is turned into an anchor tile and a side, and the host decides
 * whether to take it. For a tile from elsewhere the order is moveSlot, then acceptDrop or
 * closePlaceholder; for one of the strip's own, beginDrag comes first and endDrag last.
 */
#include <PellmoraApp/Layout/Strips/MirrorCollection.h>

namespace Pellmora {

namespace {

bool standAlike(const MirrorTile& one, const MirrorTile& other)
{
    return one.id == other.id && one.width == other.width;
}

} // namespace

MirrorCollection::MirrorCollection(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void MirrorCollection::show(Content content)
{
    m_content = std::move(content);
    // During a drag, new tiles are taken over only if ids, widths and order match those on view,
    // so a fresh picture gets through. Once the slot has moved or a placeholder is in, the rows
    // differ and the update waits in m_content for endDrag.
    if (!m_slot || std::ranges::equal(m_tiles, m_content.tiles, standAlike))
        m_tiles = m_content.tiles;
    refresh();
}

ViewRecord MirrorCollection::describe() const
{
    return {{"tiles", RightAlignedRowLayout::describe(m_tiles)},
            {"emptyText", m_tiles.isEmpty() ? m_content.emptyText : QString()}};
}

void MirrorCollection::tap(const QString& id, const QRectF& frame)
{
    const auto index = indexOf(QUuid::fromString(id));
    if (index && !m_slot && m_tiles[*index].tapHint)
        m_hooks.tap(m_tiles[*index].id, frame);
}

bool MirrorCollection::beginDrag(const QString& id)
{
    const auto index = indexOf(QUuid::fromString(id));
    if (!index || m_slot)
        return false;

    // A copy, so that the tile outlives a call of show from within the hook, which could replace
    // m_tiles.
    const MirrorTile tile = m_tiles[*index];
    if (tile.pinned)
        m_hooks.pinnedDrag(tile);
    else if (m_content.movable)
        m_slot = tile.id;
    return m_slot.has_value();
}

void MirrorCollection::endDrag()
{
    m_slot.reset();
    m_tiles = m_content.tiles;
    refresh();
}

bool MirrorCollection::moveSlot(const QString& payload, double x, double width)
{
    if (!m_content.movable || !StripDropRule::drop(payload))
        return false;

    // The index leaves the slot itself out, which is what QList::move expects. In A, B, C with A
    // as the slot and the pointer past the middle of B, it is 1, and the move gives B, A, C.
    const qsizetype wanted = slotIndexAt(x);
    const auto current = indexOf(m_slot);
    if (current == wanted)
        return true;

    if (current) {
        m_tiles.move(*current, wanted);
    } else {
        m_slot = m_placeholderID;
        m_tiles.insert(wanted, MirrorTile::landing(m_placeholderID, width));
    }
    refresh();
    return true;
}

void MirrorCollection::closePlaceholder()
{
    if (m_slot == m_placeholderID)
        endDrag();
}

bool MirrorCollection::acceptDrop(const QString& payload)
{
    const auto drop = StripDropRule::drop(payload);
    const auto slot = indexOf(m_slot);
    // Without an open slot there is no place to report, so the drop is refused and the host is not
    // asked. The placeholder closes only afterwards, which brings in whatever content the host
    // showed while taking the drop.
    const bool isTaken = m_content.movable && drop && slot && m_hooks.drop(*drop, placeOf(*slot));
    closePlaceholder();
    return isTaken;
}

std::optional<qsizetype> MirrorCollection::indexOf(const std::optional<QUuid>& id) const
{
    const auto tile = std::ranges::find(m_tiles, id, &MirrorTile::id);
    return tile != m_tiles.end() ? std::optional(tile - m_tiles.begin()) : std::nullopt;
}

/// Counts the other tiles whose middle the pointer has passed. The slot never goes to the right of the system's items.
qsizetype MirrorCollection::slotIndexAt(double x) const
{
    const QList<QRectF> frames = RightAlignedRowLayout::restingFrames(m_tiles);
    qsizetype passed = 0;
    qsizetype index = 0;
    for (qsizetype each = 0; each < m_tiles.size() && frames[each].center().x() <= x; ++each) {
        if (m_tiles[each].id == m_slot)
            continue;
        ++passed;
        // A system tile is counted but does not pull the slot along: in A, S with S the system's
        // and the pointer past both, the index stays 1, between them.
        if (!m_tiles[each].systemPinned)
            index = passed;
    }
    return index;
}

/// A direct neighbour is the best anchor, and then the nearest tile that can be one. The right side goes first.
MirrorCollection::Place MirrorCollection::placeOf(qsizetype slot) const
{
    const auto firstRight = m_tiles.begin() + slot + 1;
    const auto firstLeft = std::make_reverse_iterator(m_tiles.begin() + slot);
    const auto right = std::ranges::find_if(firstRight, m_tiles.end(), &MirrorTile::anchorable);
    const auto left = std::ranges::find_if(firstLeft, m_tiles.rend(), &MirrorTile::anchorable);
    const bool hasRight = right != m_tiles.end();
    const bool hasLeft = left != m_tiles.rend();

    // If the right neighbour cannot be an anchor but the left one can, the left one wins over a
    // farther tile on the right. If neither neighbour can, the right side is preferred again.
    if (hasRight && (right == firstRight || !hasLeft || left != firstLeft))
        return {right->id, RelocationSide::left};
    return hasLeft ? Place{left->id, RelocationSide::right} : Place{};
}

} // namespace Pellmora

#include "moc_MirrorCollection.cpp"
