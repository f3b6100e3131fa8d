/*
 * Opens the editor popover when the palette emits an edit request. A further request, or the panel
 * reporting that it was closed, goes through closePopover, which also has the palette save its
 * waiting edits. So one editor's changes are saved before the next editor is built.
 */
#include <PellmoraApp/Palette/PaletteController.h>

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Palette/Editor/PalettePopover.h>
#include <PellmoraApp/Palette/Palette.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>

namespace Pellmora {

PaletteController::PaletteController(Parts parts)
    : m_parts(parts)
    , m_requests(QObject::connect(&parts.palette, &Palette::editRequested, &parts.palette,
                                  [this](const PaletteEditRequest& request) { edit(request); }))
{
}

PaletteController::~PaletteController()
{
    // The connection's context is the palette, not this object, so without this a later request
    // would run a lambda whose controller is gone.
    QObject::disconnect(m_requests);
}

ViewPanel* PaletteController::popover() const
{
    return m_popover ? &m_popover->panel() : nullptr;
}

void PaletteController::edit(const PaletteEditRequest& request)
{
    // Without a placement or an item this returns early, and an editor that is already open stays.
    const std::optional<QRect> anchor = PalettePopover::placement(request.anchor);
    if (!anchor || !m_parts.palette.paletteItem(request.logicalID))
        return;

    closePopover();
    m_parts.statusActions.dismissSecondaryBar();
    m_parts.menuBarImages.refresh();
    m_popover = std::make_unique<PalettePopover>(m_parts.popover, request.logicalID, *anchor);

    // Queued, since the view itself asks to be closed. With the popover as its context, the call can't hit a later one.
    QObject::connect(
        &m_popover->panel(), &ViewHost::closed, m_popover.get(), [this] { closePopover(); }, Qt::QueuedConnection);
}

void PaletteController::closePopover()
{
    if (!m_popover)
        return;
    m_popover->panel().close();
    // Destroying the popover also drops any queued call that closing its panel has caused.
    m_popover.reset();
    m_parts.palette.savePaletteChanges();
}

} // namespace Pellmora
