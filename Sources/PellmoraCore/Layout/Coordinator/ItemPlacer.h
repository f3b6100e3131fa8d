#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutRun.h>
#include <PellmoraCore/Layout/Moves/MovePolling.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

#include <variant>

namespace Pellmora {

class MoveAim;

/// The input that a gesture took could not be confirmed as released. Nothing more may be moved until it is.
class CleanupFailure : public Error {
public:
    using Error::Error;
};

/// Puts one thing into one slot of the menu bar. A drag often misses, so it tries several, watches each until the thing
/// is at rest, and corrects its aim from where that was.
class ItemPlacer {
public:
    /// An item by its run-time identifier, or one of our own controls.
    using Mover = std::variant<QUuid, OwnControl>;

    /// What is good enough when no gesture was seen to land.
    enum class Fallback { targetSection, exactSlot };

    explicit ItemPlacer(LayoutRun& run);

    /// True when the thing landed. Input is released after every gesture, or `CleanupFailure` is thrown.
    Task<bool> place(Mover mover, LayoutSlot slot);

    /// Places an item; failing that, puts it back where it stood in `originalOrder` and answers false.
    Task<bool> placeOrReturn(LayoutPlacement placement, LayoutOrder originalOrder, Fallback fallback);

    /// Takes a thing back to its former slot, and counts it as misplaced when it doesn't get there.
    Task<> putBack(Mover mover, LayoutSlot slot);

private:
    struct Aims;

    Task<bool> attempt(Mover mover, LayoutSlot slot, Aims* aims);
    Task<bool> gesture(Mover mover, LayoutSlot slot, double offset);
    Task<> releaseInput(std::optional<QString> gestureFailure);
    Task<bool> settles(LayoutNodeID node, LayoutSlot slot, QRectF original, MovePolling schedule, MoveAim* aim);

    LayoutRun& m_run;
};

} // namespace Pellmora
