#pragma once

#include <PellmoraApp/Health/MenuBarHealthModel.h>
#include <PellmoraApp/Views/Presenter.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

class AppModel;

/// The list of what the menu bar's applications cost. It measures only while it is looked at.
class LayoutHealthPresenter final : public Presenter {
    Q_OBJECT

public:
    static constexpr auto samplingInterval = 3s;

    explicit LayoutHealthPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setWatched(bool isWatched);

private:
    Task<> keepSampling();

    AppModel& m_model;
    MenuBarHealthModel m_health;
    TaskHandle m_sampling;
    TaskScope m_tasks;
};

} // namespace Pellmora
