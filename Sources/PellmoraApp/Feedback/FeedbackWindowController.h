#pragma once

#include <PellmoraApp/Feedback/FeedbackPresenter.h>
#include <PellmoraViews/ViewWindow.h>

namespace Pellmora {

class AppDocument;

/// The feedback window. It keeps the appearance that was preferred when it opened.
class FeedbackWindowController {
public:
    /// It takes its appearance from the preferences in `document`.
    FeedbackWindowController(FeedbackModel& feedback, const AppDocument& document, ViewEngine& views);

    [[nodiscard]] ViewWindow& window() { return m_window; }

private:
    FeedbackPresenter m_presenter;
    ViewWindow m_window;
};

} // namespace Pellmora
