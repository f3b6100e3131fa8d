#pragma once

#include <PellmoraApp/Settings/General/SpacingAndScreenPresenter.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class Admission;
class AdvancedSwitches;
class CustomIcon;
class LaunchAtLogin;
class LayoutEditing;
class RevealModel;
class StatusItemActions;

/// The General page: the login item, the layout mode and the pause switch, around sections with presenters of their
/// own.
class GeneralPresenter final : public PagePresenter {
    Q_OBJECT

public:
    /// What the page and its sections show.
    struct Parts {
        LaunchAtLogin& launchAtLogin;
        const AdvancedSwitches& advanced;
        Admission& admission;
        const LayoutEditing& editor;
        const RevealModel& reveal;
        const StatusItemActions& statusActions;
        CustomIcon& customIcon;
        SpacingAndScreenPresenter::Parts screens;
    };

    GeneralPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

    Q_INVOKABLE void refreshLoginItem();
    Q_INVOKABLE void setLaunchAtLogin(bool on);
    Q_INVOKABLE void openLoginItems();
    Q_INVOKABLE void togglePause();

private:
    [[nodiscard]] QString statusLine() const;

    Parts m_parts;
    ViewRecord m_sections;
};

} // namespace Pellmora
