#pragma once

#include <PellmoraPlatform/StatusItems/PaletteStatusHosting.h>

#include <memory>

namespace Pellmora {

class AppModel;
class PalettePopover;
class ViewPanel;
struct PaletteEditRequest;

/// Decides what a click on a spacer or a group in the menu bar opens: its editor, or the bar of the group's members.
/// It owns the editor's popover, of which there is one at most.
class PaletteController {
public:
    explicit PaletteController(AppModel& model);
    PaletteController(PaletteController&&) = delete;
    ~PaletteController();

    /// Null while no editor is open.
    [[nodiscard]] ViewPanel* popover() const;

private:
    void clicked(QUuid id, PaletteClick click);
    void edit(const PaletteEditRequest& request);
    void closePopover();

    AppModel& m_model;
    std::unique_ptr<PalettePopover> m_popover;
};

} // namespace Pellmora
