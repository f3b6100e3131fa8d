#pragma once

#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class Preset;

/// A preset as rows and cards show it. Of null, a record whose id is empty.
[[nodiscard]] ViewRecord presetSummary(const Preset* preset);

} // namespace Pellmora
