#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraViews/Presenter.h>

/// How the layout editor names the three sections.
namespace Pellmora::RegionLook {

[[nodiscard]] QString title(ItemRegion region);
/// The section's "id", "title" and "symbol", and a "summary" for screen readers.
[[nodiscard]] ViewRecord describe(ItemRegion region, qsizetype itemCount);

} // namespace Pellmora::RegionLook
