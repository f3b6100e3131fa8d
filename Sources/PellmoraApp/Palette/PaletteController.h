#pragma once

#include <PellmoraApp/Palette/Editor/PalettePopover.h>

#include <memory>

namespace Pellmora {

class MenuBarImageModel;
class Palette;
class StatusItemActions;
class ViewPanel;
struct PaletteEditRequest;

/// Opens the editor of a spacer or a group where the palette asks for it, and owns the editor's popover, of which
/// there is one at most.
class PaletteController {
public:
    /// What it reads and drives.
    struct Parts {
        Palette& palette;
        StatusItemActions& statusActions;
        MenuBarImageModel& menuBarImages;
        PalettePopover::Parts popover;
    };

    explicit PaletteController(Parts parts);
    PaletteController(PaletteController&&) = delete;
    ~PaletteController();

    /// Null while no editor is open.
    [[nodiscard]] ViewPanel* popover() const;

private:
    void edit(const PaletteEditRequest& request);
    void closePopover();

    Parts m_parts;
    std::unique_ptr<PalettePopover> m_popover;
    QMetaObject::Connection m_requests;
};

} // namespace Pellmora
