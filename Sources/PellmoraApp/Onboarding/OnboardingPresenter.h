#pragma once

#include <PellmoraApp/Onboarding/OnboardingModel.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <PellmoraViews/Presenter.h>

namespace Pellmora {

class Clock;
class MenuBarImageModel;
class Permissions;

/// Presents `OnboardingView`. While a step shows facts that nothing announces, it reads them once a second.
class OnboardingPresenter final : public Presenter {
    Q_OBJECT

public:
    /// Beyond the assistant's own facts, what its permission cards show and how often they are read.
    struct Parts {
        MenuBarImageModel& menuBarImages;
        Permissions& permissions;
        Clock& clock;
    };

    OnboardingPresenter(OnboardingModel::Environment environment, Parts parts, OnboardingModel::Step step);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void primaryAction();
    Q_INVOKABLE void selectLayoutMode(const QString& mode);

    /// The button of each permission's card asks for it the first time, and opens the system's settings after that.
    Q_INVOKABLE void pursueScreenCapture();
    Q_INVOKABLE void pursueAccessibility();
    Q_INVOKABLE void pursueEventAccess();

Q_SIGNALS:
    void finished();

private:
    [[nodiscard]] QString primaryTitle() const;
    [[nodiscard]] QString continueHint() const;
    [[nodiscard]] QString conflictWarning() const;
    Task<> pollPermissions(OnboardingModel::Step step);

    Parts m_parts;
    OnboardingModel m_model;
    bool m_accessibilityRequested = false;
    bool m_eventAccessRequested = false;
    TaskHandle m_polling;
    TaskScope m_tasks;
};

} // namespace Pellmora
