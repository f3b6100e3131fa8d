#pragma once

#include <PellmoraCore/Layout/Coordinator/LayoutRun.h>
#include <PellmoraCore/Layout/Moves/ShelfSpacerRules.h>

namespace Pellmora {

/// The operations that move a single thing. They are asked for on purpose, so earlier failures don't hold them back.
class RelocationRun {
public:
    explicit RelocationRun(LayoutRun& run);

    Task<LayoutOutcome> relocate(LayoutItemReference target, LayoutAnchor anchor, RelocationSide side);
    Task<LayoutOutcome> avoidShelf(QRectF zone, QList<LayoutItemReference> candidates);

    /// What `avoidShelf` has achieved.
    [[nodiscard]] ShelfSpacerDisposition disposition() const { return m_disposition; }

private:
    Task<bool> placeSpacer(LayoutNodeID item, LayoutOrder originalOrder);

    LayoutRun& m_run;
    ShelfSpacerDisposition m_disposition = ShelfSpacerDisposition::unavailable;
};

} // namespace Pellmora
