/*
 * Declares a section presenter that keeps references to the screens and the status item actions,
 * which must therefore outlive it.
 */
#pragma once

#include <PellmoraApp/Settings/General/IconPictures.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class Screens;
class StatusItemActions;

/// When hidden items are shown in the secondary bar.
class BarSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    BarSettingsPresenter(AppDocument& document, const Screens& screens, const StatusItemActions& statusActions);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] bool notchRuleLeavesBarUnused() const;

    const Screens& m_screens;
    const StatusItemActions& m_statusActions;
    // Mutable because the const `describe()` draws a missing picture and stores it.
    mutable IconPictures m_icons;
};

} // namespace Pellmora
