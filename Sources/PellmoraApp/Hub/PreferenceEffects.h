#pragma once

namespace Pellmora {

class AppModel;
struct AppPreferences;

/// Brings everything that follows a preference in line with the preferences in force.
namespace PreferenceEffects {

/// The few effects that show nothing. The shell starts the others once the program has launched.
void applyAtConstruction(AppModel& model);

/// After a save or a reload.
void apply(AppModel& model, const AppPreferences& previous);

} // namespace PreferenceEffects

} // namespace Pellmora
