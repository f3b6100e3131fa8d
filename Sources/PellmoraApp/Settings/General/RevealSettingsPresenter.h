#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// The gestures that reveal hidden items, and why the last one did nothing.
class RevealSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit RevealSettingsPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;
};

} // namespace Pellmora
