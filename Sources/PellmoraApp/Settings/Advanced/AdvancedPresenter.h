#pragma once

#include <PellmoraApp/Settings/PagePresenter.h>

namespace Pellmora {

class AdvancedSwitches;
class MenuBarReindexer;
class PowerState;
class SystemLoadMonitor;

/// The Advanced page. Its controls are plain preferences; this supplies the notes under them.
class AdvancedPresenter final : public PagePresenter {
    Q_OBJECT

public:
    struct Parts {
        const AdvancedSwitches& advanced;
        const MenuBarReindexer& reindexer;
        const SystemLoadMonitor& systemLoad;
        const PowerState& power; ///< Whether the machine runs on its battery, which the energy note tells.
    };

    AdvancedPresenter(AppDocument& document, Parts parts);

    [[nodiscard]] ViewRecord describe() const override;

private:
    [[nodiscard]] QString indexingNote() const;

    Parts m_parts;
};

} // namespace Pellmora
