#pragma once

#include <PellmoraApp/Views/Presenter.h>

namespace Pellmora {

class AppModel;
struct Trigger;

/// What the trigger editor says of the two things that a trigger does while it fires.
namespace TriggerActions {

[[nodiscard]] ViewRecord describePreset(const AppModel& model, const Trigger& trigger);
[[nodiscard]] ViewRecord describeItems(const AppModel& model, const Trigger& trigger);

} // namespace TriggerActions

} // namespace Pellmora
