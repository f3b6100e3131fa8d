#pragma once

#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/Movement/SingleMoveStep.h>

namespace Pellmora {

class Screens;

/// Reads the two items of the move check afresh, and throws a `SingleMoveError` when anything about them, their
/// windows or the display is other than a step recorded.
class SingleMoveChecks {
public:
    /// Both items as they are now. They have frames.
    struct Pair {
        DiscoveredItem target;
        DiscoveredItem neighbor;
        std::uint64_t generation = 0;

        [[nodiscard]] QRectF targetFrame() const { return *target.frame; }
        [[nodiscard]] QRectF neighborFrame() const { return *neighbor.frame; }
        [[nodiscard]] QDateTime observedAt() const { return std::min(target.observedAt, neighbor.observedAt); }
    };

    SingleMoveChecks(MenuBarDiscovery& discovery, const WindowList& windows, const Screens& screens,
                     const Clock& clock);

    /// The step that takes one item of the fixture past the other.
    [[nodiscard]] SingleMoveStep forwardStep(QUuid targetID, QUuid neighborID) const;
    /// The step that brings back the order from before `anchor`, wherever on the bar the pair stands by now.
    [[nodiscard]] SingleMoveStep revalidatedRecovery(const SingleMoveStep& anchor) const;

    /// Holds before the step's move and after it.
    Pair pair(const SingleMoveStep& step) const;

    /// The item's window, which nothing may cover.
    MenuBarWindowInfo window(const DiscoveredItem& item) const;

private:
    [[nodiscard]] Pair read(QUuid targetID, QUuid neighborID, std::optional<std::uint64_t> generation,
                            bool forRecovery) const;
    [[nodiscard]] SingleMoveStep stepOf(const Pair& pair) const;
    [[nodiscard]] QString displaySignature(const Pair& pair) const;

    MenuBarDiscovery& m_discovery;
    const WindowList& m_windows;
    const Screens& m_screens;
    const Clock& m_clock;
};

} // namespace Pellmora
