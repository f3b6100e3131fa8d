#include <PellmoraApp/Reveal/TemporaryShows.h>

#include <algorithm>

namespace Pellmora {
namespace {

using Rows = TemporaryShows::Rows;

Rows without(const QUuid& id, Rows rows)
{
    for (QList<QUuid>& row : rows)
        row.removeAll(id);
    rows.removeIf([](const Rows::iterator& row) { return row->isEmpty(); });
    return rows;
}

/// When two neighbours trade places, either of them explains the change, and so neither is known to have moved.
bool movedAlone(const QUuid& id, const Rows& before, const Rows& after)
{
    const auto explainsChange = [&](const QUuid& moved) { return without(moved, before) == without(moved, after); };
    const auto isOtherExplanation = [&](const QUuid& other) { return other != id && explainsChange(other); };
    return explainsChange(id) && std::ranges::none_of(before, [&](const QList<QUuid>& row) {
               return std::ranges::any_of(row, isOtherExplanation);
           });
}

} // namespace

std::optional<TemporaryShows::Entry> TemporaryShows::entry(const QUuid& id) const
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? std::nullopt : std::optional(*found);
}

bool TemporaryShows::isShown(const QUuid& id) const
{
    const auto found = entry(id);
    return found && found->shownAt;
}

QList<QUuid> TemporaryShows::heldIDs() const
{
    QList<QUuid> ids;
    for (const Entry& entry : m_entries) {
        if (entry.held)
            ids.append(entry.id);
    }
    return ids;
}

void TemporaryShows::add(const QUuid& id, const DropAnchor& anchor, RelocationSide side)
{
    if (contains(id))
        return;
    m_entries.append({id, anchor, side});
    m_strandedIDs.remove(id);
}

void TemporaryShows::remove(QUuid id)
{
    m_entries.removeIf([&](const Entry& entry) { return entry.id == id; });
    m_strandedIDs.remove(id);
}

void TemporaryShows::markShown(const QUuid& id, std::optional<std::uint32_t> popup, Instant at)
{
    if (Entry* entry = find(id)) {
        entry->shownAt = at;
        entry->popup = popup;
    }
}

void TemporaryShows::recordFailure(QUuid id)
{
    if (Entry* entry = find(id); entry && ++entry->failures >= maximumFailures) {
        remove(id);
        m_strandedIDs.insert(id);
    }
}

void TemporaryShows::hold(const QUuid& id)
{
    if (Entry* entry = find(id))
        entry->held = true;
}

void TemporaryShows::releaseHold(const QUuid& id)
{
    if (Entry* entry = find(id))
        entry->held = false;
}

void TemporaryShows::reanchor(QUuid from, DropAnchor to, RelocationSide side)
{
    for (Entry& entry : m_entries) {
        if (entry.anchor == DropAnchor(DropAnchors::Item{from})) {
            entry.anchor = to;
            entry.side = side;
        }
    }
}

void TemporaryShows::settleStranded(const std::function<bool(const QUuid&)>& settled)
{
    m_strandedIDs.removeIf(settled);
}

void TemporaryShows::settleDragged(const Rows& before, const Rows& after)
{
    if (before != after)
        settleStranded([&](const QUuid& id) { return movedAlone(id, before, after); });
}

TemporaryShows::Entry* TemporaryShows::find(const QUuid& id)
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? nullptr : &*found;
}

} // namespace Pellmora
