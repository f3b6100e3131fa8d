#pragma once

#include <PellmoraApp/StatusItem/StatusItemController.h>

namespace Pellmora {

class AppModel;

/// Hands our icon and its menu the parts of the hub that they show and drive.
namespace StatusItemParts {

/// With `actions` in the place of the hub's own.
[[nodiscard]] StatusItemMenu::Parts menu(AppModel& model, StatusItemActions& actions);
[[nodiscard]] StatusItemController::Parts icon(AppModel& model, StatusItemActions& actions);

[[nodiscard]] StatusItemMenu::Parts menu(AppModel& model);
[[nodiscard]] StatusItemController::Parts icon(AppModel& model);

} // namespace StatusItemParts

} // namespace Pellmora
