#pragma once

#include <PellmoraCore/Layout/Coordinator/ItemPlacer.h>

namespace Pellmora {

class MoveFailureMemory;

/// Empties the visible section of an overflowing bar in one move, by taking the hidden boundary to the bar's end. The
/// Pellmora icon stays visible, since it is the user's way back to everything else.
class OverflowJump {
public:
    OverflowJump(LayoutRun& run, MoveFailureMemory& failures, LayoutOverflow overflow, QSet<LayoutNodeID> managed);

    /// True when the bar may have changed.
    Task<bool> clearVisibleSection(LayoutOrder order);

    /// The icon was left among the hidden items and could not be brought back.
    [[nodiscard]] bool entryStranded() const { return m_entryStranded; }

private:
    [[nodiscard]] bool onlyManagedShown(const LayoutOrder& order) const;
    [[nodiscard]] LayoutSlot barEnd() const { return {m_overflow.barEnd.node(), RelocationSide::left}; }

    Task<bool> moveToBarEnd(OwnControl control);
    Task<bool> jumpBoundary(LayoutOrder order);
    Task<> keepVisible();

    LayoutRun& m_run;
    MoveFailureMemory& m_failures;
    LayoutOverflow m_overflow;
    QSet<LayoutNodeID> m_movable; ///< What may be swept into hiding: the arrangement will put it in its place.
    std::optional<OwnControl> m_visibleEntry;
    bool m_entryStranded = false;
};

} // namespace Pellmora
