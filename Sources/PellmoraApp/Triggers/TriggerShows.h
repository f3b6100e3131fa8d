#pragma once

#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

#include <QHash>

namespace Pellmora {

class Admission;
class AppDocument;
class Arrangement;
class Clock;
class DiscoveryModel;
class ItemBindings;
class ItemOpener;
class LayoutMirror;
class LayoutModel;
class PowerState;
class TemporaryPlacement;
class TemporaryShows;
class TriggerModel;
struct DiscoveredItem;

/// Brings the hidden items that firing triggers want into view, one at a time, and holds them there as temporary shows.
/// Once released, they go back like any other. Nobody asked for these moves just now, so their failures are silent.
class TriggerShows {
public:
    /// After so many failures an item is left alone, until other items are wanted.
    static constexpr int maximumFailures = 3;
    static constexpr auto retryInterval = 2s;

    /// What it reads and drives.
    struct Parts {
        AppDocument& document;
        Clock& clock;
        TriggerModel& triggers;
        TemporaryShows& temporaryShows;
        TemporaryPlacement& temporaryPlacement;
        LayoutModel& layout;
        LayoutMirror& mirror;
        DiscoveryModel& discovery;
        ItemBindings& bindings;
        Arrangement& arrangement;
        Admission& admission;
        ItemOpener& itemOpener;
        PowerState& power;
    };

    explicit TriggerShows(Parts parts);

    void wantedItemsChanged();
    /// Holds the shows that are wanted, releases the others, and sees to the wanted items that are still hidden.
    void reconcileTriggerShows(bool rereadIfMissing);

    /// Without the held items, which an arrangement neither moves nor counts as out of place.
    [[nodiscard]] QList<SectionAssignment> arrangeable(QList<SectionAssignment> assignments) const;
    /// Items that failed to go back and now stand in their sections are no longer stranded.
    void settleStrandedShows();
    /// The user has placed a held item, and it stays there.
    void giveUp(const QUuid& id) { m_failures[id] = maximumFailures; }

    // The two ends of a move, as the layout model reports them.
    void relocationFinished(bool completed);
    void layoutBecameIdle();

    void stop();

private:
    [[nodiscard]] bool isWanted(const DiscoveredItem& item) const;
    [[nodiscard]] bool wantedItemIsMissing() const;
    void updateHolds();
    Task<> reread();

    Task<> keepShowing();
    [[nodiscard]] std::optional<QUuid> nextPendingItem() const;
    [[nodiscard]] bool isGoodMoment() const;
    /// True when the move has started.
    [[nodiscard]] bool showForTrigger(const QUuid& id);

    Parts m_parts;
    std::optional<QUuid> m_moving;
    QHash<QUuid, int> m_failures;
    TaskHandle m_loop;
    TaskScope m_tasks;
};

} // namespace Pellmora
