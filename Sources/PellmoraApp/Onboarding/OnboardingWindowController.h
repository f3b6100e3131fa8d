#pragma once

#include <PellmoraApp/Onboarding/OnboardingPresenter.h>
#include <PellmoraViews/ViewWindow.h>

namespace Pellmora {

/// The window of the setup assistant. Each one goes through the steps once.
class OnboardingWindowController {
public:
    OnboardingWindowController(OnboardingModel::Environment environment, OnboardingPresenter::Parts parts,
                               OnboardingModel::Step step, ViewEngine& views);

    [[nodiscard]] const OnboardingPresenter& presenter() const { return m_presenter; }
    [[nodiscard]] ViewWindow& window() { return m_window; }

private:
    OnboardingPresenter m_presenter;
    ViewWindow m_window;
};

} // namespace Pellmora
