/*
 * Holds the state of at most one menu: `expect` opens it without contents, `show` gives it a
 * `QMenu`, and `close` or the menu's own hiding ends it. On ending, the state is cleared before
 * the signals go out, so a listener finds the menu closed and may open another.
 */
#include <PellmoraDesktop/MenuBar/Model/OpenMenu.h>

#include <QMenu>

namespace Pellmora {

OpenMenu::OpenMenu(WindowNumbers& numbers)
    : m_numbers(numbers)
{
}

void OpenMenu::expect(StatusItem* item, StatusItemOwner owner, QPointF topLeft)
{
    // Keeps the window number the same when `show` follows `expect` for one item.
    if (item && hangsFrom(*item))
        return;
    close();
    m_state = State{.window = m_numbers.take(), .item = item, .owner = std::move(owner), .topLeft = topLeft};
    Q_EMIT changed();
}

void OpenMenu::show(QMenu& menu, StatusItem* item, StatusItemOwner owner, QPointF topLeft)
{
    expect(item, std::move(owner), topLeft);
    hideMenu();

    // Popping up can run code that closes or deletes the menu; the guarded pointer and `shows`
    // notice both.
    const QPointer shown = m_state->menu = &menu;
    connect(&menu, &QMenu::aboutToHide, this, &OpenMenu::end);
    connect(&menu, &QObject::destroyed, this, &OpenMenu::end);
    menu.popup(topLeft.toPoint());

    // A menu may fill itself at the last moment, so only now is it certain that there is nothing to show.
    if (shows(shown) && shown->isEmpty())
        close();
    Q_EMIT changed();
}

void OpenMenu::close()
{
    hideMenu();
    end();
}

bool OpenMenu::shows(const QMenu* menu) const
{
    return menu && m_state && m_state->menu == menu;
}

std::optional<WindowRow> OpenMenu::windowRow() const
{
    if (!m_state)
        return std::nullopt;
    return WindowRow{
        .number = m_state->window,
        .ownerPID = m_state->owner.processID,
        .ownerName = m_state->owner.name,
        .layer = WindowLayer::popUpMenu,
        .frame = m_state->menu ? QRectF(m_state->menu->geometry()) : QRectF(m_state->topLeft, QSizeF(1, 1)),
    };
}

void OpenMenu::hideMenu()
{
    // Disconnected before it hides, or `aboutToHide` would run `end` while `show` is swapping
    // menus.
    if (QMenu* menu = m_state ? std::exchange(m_state->menu, nullptr).data() : nullptr) {
        menu->disconnect(this);
        menu->hide();
    }
}

void OpenMenu::end()
{
    // Taken out first, so that a nested call finds nothing and `menuClosed` is emitted once.
    const auto ended = std::exchange(m_state, std::nullopt);
    if (!ended)
        return;
    if (ended->menu)
        ended->menu->disconnect(this);
    Q_EMIT changed();
    if (ended->item)
        Q_EMIT ended->item->menuClosed();
}

} // namespace Pellmora

#include "moc_OpenMenu.cpp"
