#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// The spacing of all status items, and the rules that depend on the screens.
class SpacingAndScreenPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit SpacingAndScreenPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] QString wideScreenNote() const;
};

} // namespace Pellmora
