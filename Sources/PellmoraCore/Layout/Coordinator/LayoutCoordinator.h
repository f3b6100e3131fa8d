#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutRun.h>
#include <PellmoraCore/Layout/Coordinator/MoveFailureMemory.h>
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

namespace Pellmora {

/// Turns requests into verified moves of live menu bar items, one operation at a time.
///
/// No operation throws: refusals, failures and cancellation are all outcomes. `paused` is the caller's own statement
/// that nothing may be moved at the moment.
class LayoutCoordinator {
public:
    using Progress = std::function<void(int verified, int total)>;

    LayoutCoordinator(LayoutDriving& driver, Clock& clock);

    /// Brings every assigned item into its section and order. Give `overflow` when the shown items don't fit the bar.
    Task<LayoutResult> arrange(QList<SectionAssignment> assignments, std::optional<LayoutOverflow> overflow = {},
                               bool paused = false, Progress progress = {});

    /// Puts one item immediately on `side` of `anchor`.
    Task<LayoutResult> relocate(LayoutItemReference target, LayoutAnchor anchor, RelocationSide side,
                                bool paused = false);

    /// Keeps the items out of the shelf's `zone`, by putting the shelf spacer beside one of the `candidates`.
    Task<ShelfSpacerResult> avoidShelf(QRectF zone, QList<LayoutItemReference> candidates, bool paused = false);

    /// Tries again to release the input that an earlier gesture left held. Until that succeeds, nothing is moved.
    Task<LayoutResult> confirmInputReleased();

    /// Stops the running operation at its next check; does nothing while idle.
    void cancel();

    /// Lets items that rest after repeated failures be tried again.
    void forgetFailures() { m_failures = {}; }

private:
    [[nodiscard]] std::optional<LayoutResult> admission(bool paused) const;
    [[nodiscard]] LayoutResult refusal(LayoutOutcome outcome) const;
    [[nodiscard]] LayoutResult result(LayoutOutcome outcome) const;

    Task<LayoutResult> operate(Task<LayoutOutcome> body);
    Task<LayoutOutcome> outcomeOf(Task<LayoutOutcome> body);
    Task<> end();

    LayoutRun m_run; ///< Of the running operation, or else of the last one.
    MoveFailureMemory m_failures;
    bool m_active = false;
    bool m_inputReleasePending = false;
};

} // namespace Pellmora
