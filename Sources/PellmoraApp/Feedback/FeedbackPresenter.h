/*
 * Declares the bridge between the feedback view and its model: the view reads one record and calls
 * the invokable methods to pass on edits.
 */
#pragma once

#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class FeedbackModel;

/// Presents `FeedbackView`.
class FeedbackPresenter final : public Presenter {
    Q_OBJECT

public:
    explicit FeedbackPresenter(FeedbackModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setCategory(const QString& category);
    Q_INVOKABLE void setMessage(const QString& message);
    Q_INVOKABLE void setEmail(const QString& email);
    Q_INVOKABLE void setIncludesDiagnostics(bool includes);
    Q_INVOKABLE void setIncludesCrashLog(bool includes);
    Q_INVOKABLE void send();

private:
    // Not owned, so the model has to outlive the presenter.
    FeedbackModel& m_model;
};

} // namespace Pellmora
