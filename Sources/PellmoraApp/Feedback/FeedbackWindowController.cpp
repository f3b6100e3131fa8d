/*
 * Builds the feedback window around a presenter, which the view receives as `form`, and has the
 * model prepare itself for being shown. The presenter is declared before the window, so it is
 * destroyed after the window that holds a pointer to it.
 */
#include <PellmoraApp/Feedback/FeedbackWindowController.h>

#include <PellmoraApp/Feedback/FeedbackModel.h>
#include <PellmoraApp/Hub/AppDocument.h>
#include <PellmoraApp/Settings/PreferredAppearance.h>

namespace Pellmora {

FeedbackWindowController::FeedbackWindowController(FeedbackModel& feedback, const AppDocument& document,
                                                   ViewEngine& views)
    : m_presenter(feedback)
    , m_window(views, {u"FeedbackView"_s, {{"form", QVariant::fromValue(&m_presenter)}}},
               {.title = u"发送反馈"_s, .size = {520, 600}, .minimumSize = {460, 480}})
{
    m_window.setAppearance(viewAppearance(document.configuration().preferences.appearance));
    feedback.begin();
    // The sentence of a failure would stay in the old language.
    QObject::connect(&m_presenter, &Presenter::languageChanged, &feedback, &FeedbackModel::begin);
}

} // namespace Pellmora
