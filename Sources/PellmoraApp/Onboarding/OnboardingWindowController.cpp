/*
 * Builds the presenter of the setup assistant and then the window that shows it. The view holds a
 * plain pointer to the presenter under the name `wizard`, so the presenter must stay declared
 * before the window: it is then built first and destroyed last.
 */
#include <PellmoraApp/Onboarding/OnboardingWindowController.h>

#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

OnboardingWindowController::OnboardingWindowController(OnboardingModel::Environment environment,
                                                       OnboardingPresenter::Parts parts, OnboardingModel::Step step,
                                                       ViewEngine& views)
    : m_presenter(std::move(environment), parts, step)
    , m_window(views, {u"OnboardingView"_s, {{"wizard", QVariant::fromValue(&m_presenter)}}},
               {.title = u"欢迎使用 Pellmora"_s, .size = {900, 632}})
{
}

} // namespace Pellmora
