/*
 * Turns what the pointer does over the bar into signals of status items, opened application menus
 * or a drag. A press either goes to the item and is remembered in m_pressed or, with Meta and the
 * left button, picks the item up in m_drag. While an item is held, further presses are ignored and
 * moves drag it instead of hovering. The lookups go through itemInSightAt(), so items behind the
 * titles or the notch get nothing.
 */
#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>

namespace Pellmora {

BarPointer::BarPointer(MenuBar& bar)
    : m_bar(bar)
{
    // A menu takes the pointer for itself, so the release of the press that opened it never arrives here.
    connect(&bar.openMenu(), &OpenMenu::changed, this, [this] {
        if (m_bar.openMenu().isOpen()) {
            m_pressed = nullptr;
            endDrag();
        }
    });
}

void BarPointer::press(const StatusItemClick& click)
{
    if (m_drag.item)
        return;

    // What was clicked is what the person saw, and a mirror may look different once it is the active bar.
    const auto placed = itemInSightAt(click.location);
    // Activating a screen and closing a menu may run other code. Should the item be destroyed
    // there, this pointer turns null and the check below ends the press.
    const QPointer item = placed ? placed->item : nullptr;
    if (const BarScreen* screen = m_bar.screenAt(click.location))
        m_bar.activateScreen(screen->id);
    m_bar.openMenu().close();
    if (openApplicationMenuAt(click.location) || !item)
        return;

    if (!click.modifiers.testFlag(Qt::MetaModifier)) {
        m_pressed = item;
        Q_EMIT changed();
        Q_EMIT item->pressed(click);
    } else if (click.button == Qt::LeftButton) {
        beginDrag(*placed, click.location.x());
    }
}

void BarPointer::release(const StatusItemClick& click)
{
    if (m_drag.item && click.button == Qt::LeftButton) {
        // The place of the release counts as the last step of the drag, even if no move reported
        // it.
        continueDrag(click.location.x());
        endDrag();
    }

    // The item hears of the release only if it is still the one under the pointer; otherwise the
    // press is just forgotten.
    const QPointer item = std::exchange(m_pressed, nullptr);
    Q_EMIT changed();
    if (const auto placed = itemInSightAt(click.location); placed && placed->item == item)
        Q_EMIT item->released(click);
}

void BarPointer::move(QPointF point)
{
    if (m_drag.item) {
        continueDrag(point.x());
        return;
    }
    const auto placed = itemInSightAt(point);
    hover(placed ? placed->item : nullptr);
}

void BarPointer::leave()
{
    hover(nullptr);
}

void BarPointer::scroll(QPointF point, QPoint angleDelta)
{
    if (const auto placed = itemInSightAt(point))
        Q_EMIT placed->item->scrolled(angleDelta);
}

bool BarPointer::isInSight(const QRectF& item, const BarScreen& screen, double titlesRight)
{
    // With titles that end at 300, an item starting at 300 is in sight and one starting at 299 is
    // not.
    return item.left() >= titlesRight && !(screen.notch && screen.notch->intersects(item));
}

std::optional<PlacedItem> BarPointer::itemInSightAt(QPointF point) const
{
    const auto placed = m_bar.itemAt(point);
    if (!placed)
        return std::nullopt;
    const BarScreen& screen = *m_bar.screenAt(point);
    return isInSight(placed->frame, screen, m_bar.titlesOn(screen).back().frame.right()) ? placed : std::nullopt;
}

std::optional<PlacedItem> BarPointer::draggedItem() const
{
    auto frame = m_drag.item ? m_drag.item->frame() : std::nullopt;
    const auto row = frame ? m_bar.rowForDragging(*m_drag.item) : std::nullopt;
    if (!row)
        return std::nullopt;
    // An item with its right edge at 500, picked up at 490, has a grip of 10, so a pointer at 450
    // puts that edge at 460, or at the row's end if that is further left. The grip is capped in
    // case the item has become narrower.
    frame->moveRight(std::min(m_drag.pointerX + std::min(m_drag.grip, frame->width()), row->right));
    return PlacedItem{m_drag.item, *frame};
}

bool BarPointer::openApplicationMenuAt(QPointF point)
{
    for (const auto& title : m_bar.titlesOn(m_bar.activeScreen())) {
        if (title.menu && title.frame.contains(point)) {
            m_bar.openMenu().show(*title.menu, nullptr, m_bar.owningApplication(), m_bar.menuOrigin(title.frame));
            return true;
        }
    }
    return false;
}

void BarPointer::beginDrag(const PlacedItem& placed, double x)
{
    // An item without a row for dragging is not picked up, and m_drag stays empty.
    if (!m_bar.rowForDragging(*placed.item))
        return;
    m_drag = {.item = placed.item, .grip = placed.frame.right() - x, .pointerX = x};
    hover(nullptr);
    Q_EMIT changed();
}

void BarPointer::continueDrag(double x)
{
    m_drag.pointerX = x;
    // The row is read anew at every step, since sections open while an item is in the hand.
    if (const auto dragged = draggedItem()) {
        // draggedItem() has just found a row, or it would have been empty, so the result is
        // dereferenced unchecked.
        const auto row = *m_bar.rowForDragging(*dragged->item);
        m_bar.moveItem(*dragged->item, DropRule::byLeftEdge(row, dragged->frame.left()));
    }
}

void BarPointer::endDrag()
{
    // m_drag is emptied before the drop, so whatever the drop sets off finds no drag, and a second
    // call does nothing.
    if (const QPointer item = std::exchange(m_drag, {}).item)
        m_bar.dropItem(*item);
}

void BarPointer::hover(StatusItem* item)
{
    if (m_hovered == item)
        return;
    if (const QPointer previous = std::exchange(m_hovered, item))
        Q_EMIT previous->hoverChanged(false);
    // Read anew, since a listener to the signal above may have moved the hover on.
    if (m_hovered)
        Q_EMIT m_hovered->hoverChanged(true);
    Q_EMIT changed();
}

} // namespace Pellmora

#include "moc_BarPointer.cpp"
