#pragma once

#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QString>

namespace Pellmora {

class Accessibility;
class Admission;
class AppDocument;
class Clock;
class Cursor;
class DiscoveryModel;
class ItemRelocation;
class LayoutMirror;
class LayoutModel;
class PowerState;
class Screens;
class WindowList;
struct DiscoveredItem;
struct OpenPlacement;

/// Finds a hidden item a place in the visible part of the menu bar for a while, and moves it back once its show is
/// over. None of these moves is saved.
class TemporaryPlacement {
public:
    struct ReturnPlace {
        DropAnchor anchor;
        RelocationSide side = RelocationSide::left;

        bool operator==(const ReturnPlace&) const = default;
    };

    /// What it measures, moves and records.
    struct Parts {
        AppDocument& document;
        const DiscoveryModel& discovery;
        LayoutModel& layout;
        const LayoutMirror& mirror;
        ItemRelocation& relocation;
        const Admission& admission;
        TemporaryShows& temporaryShows;
        const PowerState& power;
        const Screens& screens;
        const Cursor& cursor;
        const Accessibility& accessibility;
        const WindowList& windows;
        Clock& clock;
    };

    explicit TemporaryPlacement(Parts parts);

    /// Where the item stands in the live menu bar now. Ask before it moves.
    [[nodiscard]] std::optional<ReturnPlace> neighborPlacement(const QUuid& id) const;

    /// Starts the move, or gives the sentence that says why not. A `quiet` refusal leaves the error message alone.
    [[nodiscard]] std::optional<QString> showItemWhereItFits(const QUuid& id, bool quiet);

    /// Has the temporary shows watched, for as long as one of them is not held.
    void scheduleRehide();
    void stop() { m_rehide = {}; }

private:
    using Entry = TemporaryShows::Entry;

    struct RoomLimit {
        double value = 0; ///< The smallest right edge that the shown item may have.
        bool menusRead = false;
    };

    [[nodiscard]] RoomLimit openRoomLimit(const DiscoveredItem& item) const;
    [[nodiscard]] std::optional<QUuid> firstItemWithRoom(const DiscoveredItem& item, double limit) const;
    [[nodiscard]] OpenPlacement placementOf(const DiscoveredItem& item) const;
    [[nodiscard]] bool canAnchor(const DiscoveredItem& item) const;

    Task<> rehideLoop();
    [[nodiscard]] bool hasFreeEntry() const;
    [[nodiscard]] bool isDue(const Entry& entry) const;
    [[nodiscard]] bool hasOpenPopup(const Entry& entry) const;
    Task<> rehide(Entry entry);

    Parts m_parts;
    TaskHandle m_rehide;
    TaskScope m_tasks;
};

} // namespace Pellmora
