#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

#include <memory>

namespace Pellmora {

class LiveMenuBar;

/// The frame of the layout editor: the alerts, the card from which the menu bar is arranged, and the choice between
/// the live mirror, the preview's board and the request for permission.
class LayoutPagePresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit LayoutPagePresenter(AppModel& model);
    ~LayoutPagePresenter() override;

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void setShown(bool isShown);
    Q_INVOKABLE void requestPermissions();
    Q_INVOKABLE void removePreset();
    Q_INVOKABLE void arrange();
    Q_INVOKABLE void cancelArranging();

private:
    void followSight();
    [[nodiscard]] ViewRecord describeOnDemand() const;

    bool m_isShown = false;
    const std::unique_ptr<LiveMenuBar> m_liveMenuBar;
    const std::unique_ptr<Presenter> m_mirror;
    const std::unique_ptr<Presenter> m_board;
    const std::unique_ptr<Presenter> m_history;
    const std::unique_ptr<Presenter> m_health;
    const std::unique_ptr<Presenter> m_previewControls;
};

} // namespace Pellmora
