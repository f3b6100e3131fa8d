#pragma once

#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

/// The sample situation that the interface preview shows.
enum class PreviewScenario { ready, empty, ambiguous, missing, working, partial, permission, recovery };
constexpr auto rawValues(PreviewScenario)
{
    return RawValues{"ready", "empty", "ambiguous", "missing", "working", "partial", "permission", "recovery"};
}

} // namespace Pellmora
