/*
 * Keeps one pending item update at a time, which a newer one replaces and `open` uses up.
 */
#include <PellmoraShelf/Model/ShelfItemUpdates.h>

namespace Pellmora {

ShelfItemUpdates::ShelfItemUpdates(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

void ShelfItemUpdates::publish(ShelfItemUpdate update)
{
    m_current = std::move(update);
    Q_EMIT changed();
}

void ShelfItemUpdates::open()
{
    if (!m_current)
        return;
    // Takes the update out before any hook runs, so a nested `open` finds nothing and can't click
    // the item twice.
    const ShelfItemUpdate update = *std::exchange(m_current, std::nullopt);
    Q_EMIT changed();
    // Its lease would otherwise keep an empty card open for the rest of its time.
    m_hooks.endActivity(ShelfActivityKind::itemUpdate);
    // An interaction in progress keeps the presentation open, but the item still opens.
    if (m_hooks.interactionDepth() == 0) {
        m_hooks.collapsePresentation();
        m_hooks.setHoverTraySuppressed(m_hooks.pointerIsOverPanel());
    }
    m_hooks.openHiddenItem(update.id, Qt::LeftButton);
}

void ShelfItemUpdates::clear()
{
    if (!m_current)
        return;
    m_current.reset();
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_ShelfItemUpdates.cpp"
