#pragma once

#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <PellmoraFoundation/Clock.h>

/// What must hold before anything is sent to the menu bar. Refusals are `SingleMoveError`s.
namespace Pellmora::InputPreconditions {

/// Whether another menu bar manager runs, which would undo our moves.
[[nodiscard]] bool managerRunning(const RunningApplications& applications);

/// Whether we may read the bar, post events and listen to them.
[[nodiscard]] bool permissionsAvailable(const Permissions& permissions);

/// Requires the permissions, no other manager, and no modifier key or mouse button held.
void preflight(const DesktopFacilities& desktop);

/// Requires a session that the user can operate, and then all that `preflight` does.
void admission(const DesktopFacilities& desktop);

/// Waits until the pointer has been still for a moment and nothing is held; `userIntervention` once `limit` has passed.
Task<> waitForPointerRest(const InputState* input, Clock* clock, Duration limit = 2s);

} // namespace Pellmora::InputPreconditions
