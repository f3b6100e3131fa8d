#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// The General page: the login item, the layout mode and the pause switch, around sections with presenters of their
/// own.
class GeneralPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit GeneralPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void refreshLoginItem();
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void openLoginItems();
    Q_INVOKABLE void togglePause();

private:
    [[nodiscard]] QString statusLine() const;

    ViewRecord m_sections;
};

} // namespace Pellmora
