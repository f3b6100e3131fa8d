#pragma once

#include <PellmoraApp/Settings/General/IconPictures.h>
#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// When hidden items are shown in the secondary bar.
class BarSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit BarSettingsPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] bool notchRuleLeavesBarUnused() const;

    mutable IconPictures m_icons;
};

} // namespace Pellmora
