/*
 * Turns a list of menu entries into actions and keeps them in step with later lists, reusing the
 * action of an entry whose id and kind are unchanged. `setEntries` stores the list; `rebuild`
 * follows at once in a filled menu, or at the first opening of a submenu. Children are handed down
 * through `apply`, while signals travel up from parent to parent until they reach the root.
 */
#include <PellmoraDesktop/Tray/TrayMenu.h>

#include <PellmoraDesktop/MenuBar/Painting/IconPainting.h>
#include <PellmoraDesktop/Tray/TrayIcon.h>

#include <QActionGroup>
#include <QScreen>

namespace Pellmora {
namespace {

using Kind = TrayMenuEntry::Kind;

// The kind is part of the key because `createAction` fixes it for good: an entry 5 that turns from
// a check into a submenu gets a new action, and the old one is discarded.
std::pair<int, int> keyOf(const TrayMenuEntry& entry)
{
    return {entry.id, std::to_underlying(entry.kind)};
}

QIcon iconOf(const TrayMenuEntry& entry)
{
    // A symbolic icon takes the colour of its text, and so suits the menu better than a coloured one.
    StatusImage themed = TrayIcon::fromTheme(entry.iconName + QLatin1StringView("-symbolic"));
    if (themed.isNull())
        themed = TrayIcon::fromTheme(entry.iconName);
    if (themed.isNull())
        return imageIcon({entry.icon});
    themed.icon.setIsMask(themed.isTemplate);
    return themed.icon;
}

void discard(QAction* action)
{
    // The action belongs to its submenu, so deleting the menu takes both. Closing it first lets an
    // open submenu still report `submenuClosed`.
    if (QMenu* submenu = action->menu<QMenu*>()) {
        submenu->close();
        delete submenu;
    } else {
        delete action;
    }
}

} // namespace

TrayMenu::TrayMenu(TrayMenu* parent)
    : QMenu(parent)
    , m_isFilled(parent == nullptr)
{
    // Only the first opening finds the flag false. The root starts out filled, so its actions are
    // built in `setEntries` instead.
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (!std::exchange(m_isFilled, true))
            rebuild();
    });
}

void TrayMenu::setEntries(const std::vector<TrayMenuEntry>& entries)
{
    if (entries == m_entries)
        return;
    m_entries = entries;
    if (m_isFilled)
        rebuild();
}

void TrayMenu::rebuild()
{
    // A visible QMenu measures all its entries again after each change to one, which takes seconds for a long menu.
    const bool wasVisible = isVisible();
    setAttribute(Qt::WA_WState_Visible, false);

    // Each entry takes its old action out of `unused`; what is left over belongs to entries that
    // are gone.
    auto unused = std::exchange(m_actions, {});
    QList<QAction*> wanted;
    for (const TrayMenuEntry& entry : m_entries) {
        QAction* action = unused.take(keyOf(entry));
        wanted.append(action ? action : createAction(entry));
        m_actions.insert(keyOf(entry), wanted.last());
        apply(entry, *wanted.last());
    }
    // Discarding comes first, so that `actions()` holds only survivors when positions are
    // compared. With A, C present and A, B, C wanted, index 1 finds C and puts B before it, and
    // index 2 then matches. Past the end, `value` gives null, which appends.
    std::ranges::for_each(unused, discard);
    for (qsizetype index = 0; index < wanted.size(); ++index) {
        if (QAction* present = actions().value(index); present != wanted[index])
            insertAction(present, wanted[index]);
    }

    setAttribute(Qt::WA_WState_Visible, wasVisible);
    if (wasVisible)
        fitOnScreen();
}

void TrayMenu::fitOnScreen()
{
    // Moves the menu only as far as needed: with a right edge at 2000 on a screen that ends at
    // 1919, it shifts left by 81.
    const QRect room = screen()->geometry();
    QRect frame(pos(), sizeHint().boundedTo(room.size()));
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    setGeometry(frame);
    update();
}

QAction* TrayMenu::createAction(const TrayMenuEntry& entry)
{
    if (entry.kind == Kind::submenu)
        return createSubmenu(entry.id);

    auto* action = new QAction(this);
    action->setSeparator(entry.kind == Kind::separator);
    action->setCheckable(entry.kind == Kind::check || entry.kind == Kind::radio);
    if (entry.kind == Kind::radio) // A group gives it the look. Which entries exclude each other is up to the program.
        action->setActionGroup(new QActionGroup(action));
    connect(action, &QAction::triggered, this, [this, id = entry.id] { Q_EMIT chosen(id); });
    return action;
}

QAction* TrayMenu::createSubmenu(int id)
{
    auto* submenu = new TrayMenu(this);
    // These two report this submenu itself; the three below relay what deeper levels report.
    connect(submenu, &QMenu::aboutToShow, this, [this, id] { Q_EMIT submenuOpened(id); });
    connect(submenu, &QMenu::aboutToHide, this, [this, id] { Q_EMIT submenuClosed(id); });
    connect(submenu, &TrayMenu::chosen, this, &TrayMenu::chosen);
    connect(submenu, &TrayMenu::submenuOpened, this, &TrayMenu::submenuOpened);
    connect(submenu, &TrayMenu::submenuClosed, this, &TrayMenu::submenuClosed);
    return submenu->menuAction();
}

void TrayMenu::apply(const TrayMenuEntry& entry, QAction& action) const
{
    if (entry.kind == Kind::separator)
        return;
    action.setText(entry.label);
    action.setEnabled(entry.enabled);
    action.setChecked(entry.checked);
    action.setIcon(iconOf(entry));
    // Shown beside the entry as in our own menus. Choosing it by key is the program's own business.
    action.setShortcut(entry.shortcut);
    action.setShortcutContext(Qt::WidgetShortcut);
    // A submenu that was never opened merely stores its children here.
    if (auto* submenu = qobject_cast<TrayMenu*>(action.menu<QMenu*>()))
        submenu->setEntries(entry.children);
}

} // namespace Pellmora

#include "moc_TrayMenu.cpp"
