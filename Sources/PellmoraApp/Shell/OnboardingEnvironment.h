#pragma once

#include <PellmoraApp/Onboarding/OnboardingPresenter.h>

namespace Pellmora {

class AppModel;

/// The facts that the setup assistant reads and the actions that it starts, on the running program.
[[nodiscard]] OnboardingModel::Environment onboardingEnvironment(AppModel& app);

/// What the assistant's window shows beyond its steps.
[[nodiscard]] OnboardingPresenter::Parts onboardingParts(AppModel& app);

} // namespace Pellmora
