#pragma once

#include <PellmoraApp/Palette/Editor/PaletteEditorPresenter.h>
#include <PellmoraViews/ViewPanel.h>

namespace Pellmora {

class EventHub;
class EventTap;
class ViewEngine;
struct InputEvent;

/// The panel in which one spacer or group is edited. It hangs from an anchor on the screen, and closes on a click
/// anywhere else and when its item is gone.
class PalettePopover final : public QObject {
public:
    /// `anchor` if that is on a screen. An item of a hidden section is not, and then the top of one of our windows
    /// serves, if one is shown.
    [[nodiscard]] static std::optional<QRect> placement(const std::optional<QRectF>& anchor);
    /// How tall the popover may be, on the side of `anchor` that has more room.
    [[nodiscard]] static int availableHeight(const QRect& anchor, const QRect& usableArea);

    /// What it is built from.
    struct Parts {
        PaletteEditorPresenter::Parts editor;
        ViewEngine& views;
        EventHub& events;
    };

    PalettePopover(const Parts& parts, QUuid id, const QRect& anchor);
    ~PalettePopover() override;

    [[nodiscard]] ViewPanel& panel() { return m_panel; }

private:
    void closeIfOutside(const InputEvent& click);

    PaletteEditorPresenter m_editor;
    ViewPanel m_panel;
    std::unique_ptr<EventTap> m_clicks;
};

} // namespace Pellmora
