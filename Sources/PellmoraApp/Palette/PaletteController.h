#pragma once

#include <PellmoraPlatform/StatusItems/PaletteStatusHosting.h>

namespace Pellmora {

class AppModel;

/// Decides what a click on a spacer or a group in the menu bar opens: its editor, or the bar of the group's members.
class PaletteController {
public:
    explicit PaletteController(AppModel& model);
    PaletteController(PaletteController&&) = delete;
    ~PaletteController();

private:
    void clicked(QUuid id, PaletteClick click);

    AppModel& m_model;
};

} // namespace Pellmora
