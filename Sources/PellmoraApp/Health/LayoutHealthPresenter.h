#pragma once

#include <PellmoraApp/Health/MenuBarHealthModel.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class Clock;
class LayoutMirror;

/// The list of what the menu bar's applications cost. It measures only while it is looked at.
class LayoutHealthPresenter final : public Presenter {
    Q_OBJECT

public:
    static constexpr auto samplingInterval = 3s;

    /// It samples the applications of the items that `mirror` shows.
    LayoutHealthPresenter(Clock& clock, const LayoutMirror& mirror);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setWatched(bool isWatched);

private:
    Task<> keepSampling();

    Clock& m_clock;
    const LayoutMirror& m_mirror;
    MenuBarHealthModel m_health;
    TaskHandle m_sampling;
    TaskScope m_tasks;
};

} // namespace Pellmora
