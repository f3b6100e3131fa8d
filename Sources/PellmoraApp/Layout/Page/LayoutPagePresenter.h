#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

#include <memory>

namespace Pellmora {

class Admission;
class Arrangement;
class Clock;
class DiscoveryModel;
class ItemBindings;
class LayoutModel;
class LiveMenuBar;
class MenuBarImageModel;
class MenuBarReindexer;
class MovementModel;
class PresetCommands;
class SectionModel;
class StatusItemActions;
class WindowRequests;

/// The frame of the layout editor: the alerts, the card from which the menu bar is arranged, and the choice between
/// the live mirror, the preview's board and the request for permission.
class LayoutPagePresenter final : public PagePresenter {
    Q_OBJECT

public:
    struct Parts {
        DiscoveryModel& discovery;
        MenuBarImageModel& images;
        LayoutModel& layout;
        Arrangement& arrangement;
        const Admission& admission;
        PresetCommands& presets;
        StatusItemActions& statusActions;
        WindowRequests& windowRequests;
        Clock& clock;
        /// Followed only: the admission's answer to an arrangement, and whether the bar is arranged, follow them.
        const ItemBindings& bindings;
        const SectionModel& sections;
        const MovementModel& movement;
        const MenuBarReindexer& reindexer;
    };

    /// The page's sections, which are built with the parts that they show.
    struct Sections {
        std::unique_ptr<Presenter> mirror;
        std::unique_ptr<Presenter> board;
        std::unique_ptr<Presenter> history;
        std::unique_ptr<Presenter> health;
        std::unique_ptr<Presenter> previewControls;
    };

    LayoutPagePresenter(AppDocument& document, Parts parts, Sections sections);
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

    Parts m_parts;
    bool m_isShown = false;
    const std::unique_ptr<LiveMenuBar> m_liveMenuBar;
    const Sections m_sections;
};

} // namespace Pellmora
