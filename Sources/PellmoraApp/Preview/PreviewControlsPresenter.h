#pragma once

#include <PellmoraApp/Views/Presenter.h>

namespace Pellmora {

class AppModel;

/// Switches the interface preview between its sample situations, and acts out the question asked before quitting.
class PreviewControlsPresenter final : public Presenter {
    Q_OBJECT

public:
    explicit PreviewControlsPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setScenario(const QString& scenario);
    Q_INVOKABLE void quitAnyway();

private:
    AppModel& m_model;
};

} // namespace Pellmora
