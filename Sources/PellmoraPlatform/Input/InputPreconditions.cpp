/*
 * Gathers the conditions for sending input, each refusal with its own error. The checks run in a
 * fixed order and the first that fails decides the error: the session, then permissions, other
 * managers and held input. The wait for the pointer is separate and polls until it rests or time
 * runs out.
 */
#include <PellmoraPlatform/Input/InputPreconditions.h>

#include <PellmoraCore/Layout/MenuBarManagers.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Input/InputState.h>
#include <PellmoraDesktop/Session/Permissions.h>
#include <PellmoraDesktop/Session/UserSession.h>
#include <PellmoraPlatform/Input/MenuBarInputState.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>

namespace Pellmora::InputPreconditions {

namespace {

constexpr auto pointerRest = 100ms;
constexpr auto restPollInterval = 30ms;

} // namespace

bool managerRunning(const RunningApplications& applications)
{
    return std::ranges::any_of(applications.all(), MenuBarManagers::isManager, &DesktopApplication::bundleIdentifier);
}

bool permissionsAvailable(const Permissions& permissions)
{
    return permissions.isGranted(Permission::accessibility) && permissions.isGranted(Permission::eventPosting)
           && permissions.isGranted(Permission::eventListening);
}

void preflight(const DesktopFacilities& desktop)
{
    require(permissionsAvailable(desktop.permissions), SingleMoveError::permissions);
    require(!managerRunning(desktop.applications), SingleMoveError::conflict);
    require(!desktop.input.isAnythingHeld(), SingleMoveError::userIntervention);
}

void admission(const DesktopFacilities& desktop)
{
    require(desktop.session.isAvailable(), SingleMoveError::sessionUnavailable);
    preflight(desktop);
}

// The task keeps only the pointers, so both objects must outlive it.
Task<> waitForPointerRest(const InputState* input, Clock* clock, Duration limit)
{
    const auto deadline = clock->now() + limit;
    // Rest is tested before the deadline, so a pointer that is already quiet passes even with a
    // limit of zero, and one that came to rest during the last sleep passes too.
    while (!MenuBarInputState::pointerQuiet(*input, pointerRest)) {
        require(clock->now() < deadline, SingleMoveError::userIntervention);
        co_await clock->sleep(restPollInterval);
    }
}

} // namespace Pellmora::InputPreconditions
