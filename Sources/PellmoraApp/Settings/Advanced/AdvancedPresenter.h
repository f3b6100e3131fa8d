#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

/// The Advanced page. Its controls are plain preferences; this supplies the notes under them.
class AdvancedPresenter final : public PagePresenter {
    Q_OBJECT

public:
    explicit AdvancedPresenter(AppModel& model);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] QString indexingNote() const;
};

} // namespace Pellmora
