#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraCore/Layout/KeyedItem.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <QSet>

#include <deque>

namespace Pellmora {

class Admission;
class AppDocument;
class DiscoveryModel;
class ItemBindings;
class ItemRelocation;
class LayoutMirror;
class LayoutModel;
class Palette;
class SectionModel;
struct Configuration;

/// Which items belong to the user's groups. A new member is saved in the always-hidden section at once; the real item
/// follows through a queue of moves, and when its move fails the addition is taken back.
///
/// Groups are named by their logical ids, and items by their run-time ids.
class ItemGroups {
public:
    /// What it reads and drives.
    struct Parts {
        AppDocument& document;
        DiscoveryModel& discovery;
        LayoutMirror& mirror;
        ItemBindings& bindings;
        Palette& palette;
        ItemRelocation& relocation;
        Admission& admission;
        LayoutModel& layout;
        SectionModel& sections;
    };

    explicit ItemGroups(Parts parts);

    [[nodiscard]] QSet<QUuid> groupedRuntimeIDs() const;
    /// The running items that may join a group, from left to right.
    [[nodiscard]] QList<DiscoveredItem> groupCandidates() const;
    /// By the saved configuration.
    [[nodiscard]] bool isGroupMember(QUuid runtimeID) const;
    /// The group's running members, in the order in which they were added.
    [[nodiscard]] QList<DiscoveredItem> members(QUuid groupID) const;

    bool addToGroup(QUuid groupID, QUuid runtimeID);
    /// The item stays in the always-hidden section.
    bool removeFromGroup(QUuid groupID, QUuid runtimeID);

private:
    /// Where a saved entry stands.
    struct Place {
        QUuid logicalID;
        ItemRegion region;
        std::optional<QUuid> before{};
    };

    struct Move {
        QUuid runtimeID;
        KeyedItem member;
        std::optional<Place> formerPlace; ///< None for an item without a saved entry.
    };

    [[nodiscard]] std::optional<KeyedItem> reference(QUuid runtimeID) const;
    /// None while groups can't be edited, too.
    [[nodiscard]] std::optional<KeyedItem> editableReference(QUuid runtimeID) const;
    [[nodiscard]] std::optional<Place> savedPlace(QUuid runtimeID) const;
    [[nodiscard]] bool isAlwaysHidden(QUuid runtimeID) const;
    bool commit(Configuration configuration, const std::optional<Place>& place);

    void queueGroupMove(Move move);
    Task<> workOffMoves();
    /// False when the item is still a member, but not where members belong.
    Task<bool> hideMember(QUuid runtimeID);
    Task<> waitForOperations() const;
    void undoGroupAdd(const Move& move);

    Parts m_parts;
    AppDocument& m_document;
    std::deque<Move> m_moves;
    TaskHandle m_worker;
    TaskScope m_tasks;
};

} // namespace Pellmora
