#pragma once

#include <PellmoraApp/Applications/ApplicationChooserPresenter.h>
#include <PellmoraApp/Triggers/Conditions/ConditionPresenter.h>
#include <PellmoraDesktop/Applications/DesktopApplication.h>

namespace Pellmora {

/// The card that names an application, from among the running or the installed ones.
class AppConditionPresenter final : public ConditionPresenter {
    Q_OBJECT
    Q_PROPERTY(Pellmora::Presenter* chooser READ chooser CONSTANT)

public:
    AppConditionPresenter(AppDocument& document, Parts parts, Trigger& draft);

    [[nodiscard]] ViewRecord describe() const override;
    [[nodiscard]] Presenter* chooser() { return &m_chooser; }
    void begin() override;
    void end() override { m_chooser.close(); }

    /// A running application, or with an empty identifier any other.
    Q_INVOKABLE void choose(const QString& bundleIdentifier);
    Q_INVOKABLE void setWhen(const QString& when) { setMode<AppCondition>(when); }

private:
    void loadRunning();
    void setApplication(const QString& bundleIdentifier, const QString& name);

    QList<DesktopApplication> m_running;
    QVariantList m_runningEntries;
    ApplicationChooserPresenter m_chooser;
};

} // namespace Pellmora
