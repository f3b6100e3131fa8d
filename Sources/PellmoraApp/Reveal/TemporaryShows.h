#pragma once

#include <PellmoraApp/Layout/DropAnchor.h>
#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraFoundation/Time.h>

#include <QList>
#include <QMap>
#include <QSet>

#include <functional>

namespace Pellmora {

/// The record of hidden items that stand in the visible part of the menu bar for a while, and of where each goes back
/// to. It moves nothing. An id that it doesn't know is ignored.
class TemporaryShows {
public:
    /// After this many failed returns an item is given up, and counts as stranded.
    static constexpr int maximumFailures = 3;

    /// The items of each section, left to right.
    using Rows = QMap<ItemRegion, QList<QUuid>>;

    struct Entry {
        QUuid id;
        DropAnchor anchor;
        RelocationSide side = RelocationSide::left;
        std::optional<Instant> shownAt{}; ///< Absent while the item is still on its way.
        std::optional<std::uint32_t> popup{}; ///< The window of the menu that it opened.
        int failures = 0;
        bool held = false; ///< A trigger keeps it shown.

        bool operator==(const Entry&) const = default;
    };

    /// In the order of adding.
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
    [[nodiscard]] const QSet<QUuid>& strandedIDs() const { return m_strandedIDs; }
    [[nodiscard]] std::optional<Entry> entry(const QUuid& id) const;
    [[nodiscard]] bool contains(const QUuid& id) const { return entry(id).has_value(); }
    [[nodiscard]] bool isShown(const QUuid& id) const;
    [[nodiscard]] QList<QUuid> heldIDs() const;

    /// An item that is listed already keeps its first way back.
    void add(const QUuid& id, const DropAnchor& anchor, RelocationSide side);
    void remove(QUuid id);
    void markShown(const QUuid& id, std::optional<std::uint32_t> popup, Instant at);
    void recordFailure(QUuid id);
    void hold(const QUuid& id);
    void releaseHold(const QUuid& id);

    /// Items that were to return beside `from`, which has left its place too, return to this place instead.
    void reanchor(QUuid from, DropAnchor to, RelocationSide side);

    void settleStranded(const std::function<bool(const QUuid&)>& settled);

    /// A stranded item that the user has evidently dragged somewhere is no longer stranded.
    void settleDragged(const Rows& before, const Rows& after);
    void clear() { *this = {}; }

private:
    [[nodiscard]] Entry* find(const QUuid& id);

    QList<Entry> m_entries;
    QSet<QUuid> m_strandedIDs;
};

} // namespace Pellmora
