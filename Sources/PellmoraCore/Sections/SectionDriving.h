#pragma once

#include <PellmoraCore/Sections/SectionBoundaryWidths.h>
#include <PellmoraFoundation/Tasks/Task.h>

namespace Pellmora {

/// The two boundary items, as the section coordinator reaches them.
class SectionDriving {
public:
    virtual ~SectionDriving() = default;

    /// Creates whichever boundary is missing.
    virtual Task<> prepare() = 0;
    /// Without boundaries nothing is hidden.
    virtual Task<bool> hasOwnedBoundaries() = 0;
    virtual Task<> setWidths(SectionBoundaryWidths widths) = 0;
    /// The lengths that the boundaries present now.
    virtual Task<SectionBoundaryWidths> readWidths() = 0;
    /// Makes both boundaries short, so that every section shows.
    virtual Task<> release() = 0;
};

} // namespace Pellmora
