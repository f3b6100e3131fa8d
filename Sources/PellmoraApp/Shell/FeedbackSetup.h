#pragma once

#include <PellmoraApp/Feedback/FeedbackModel.h>

namespace Pellmora {

class AppModel;

/// The machine and the state of the manager, in counts and flags. It never holds a name, a title or a picture.
[[nodiscard]] FeedbackModel::Diagnostics feedbackDiagnostics(const AppModel& model, const Bundle& bundle);

/// Feedback about `model`, to the service that `bundle` names.
[[nodiscard]] FeedbackModel::Setup feedbackSetup(const AppModel& model, const Bundle& bundle);

} // namespace Pellmora
