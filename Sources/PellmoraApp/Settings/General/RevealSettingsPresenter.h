#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class RevealModel;

/// The gestures that reveal hidden items, and why the last one did nothing.
class RevealSettingsPresenter final : public PagePresenter {
    Q_OBJECT

public:
    RevealSettingsPresenter(AppDocument& document, const RevealModel& reveal);

    [[nodiscard]] ViewRecord describe() const override;

private:
    const RevealModel& m_reveal;
};

} // namespace Pellmora
