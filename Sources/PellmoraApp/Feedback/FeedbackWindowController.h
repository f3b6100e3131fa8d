#pragma once

#include <PellmoraApp/Feedback/FeedbackPresenter.h>
#include <PellmoraApp/Views/ViewWindow.h>

namespace Pellmora {

class AppModel;

/// The feedback window. It keeps the appearance that was preferred when it opened.
class FeedbackWindowController {
public:
    FeedbackWindowController(FeedbackModel& feedback, const AppModel& app, ViewEngine& views);

    [[nodiscard]] ViewWindow& window() { return m_window; }

private:
    FeedbackPresenter m_presenter;
    ViewWindow m_window;
};

} // namespace Pellmora
