/*
 * Runs the whole desktop part inside the test and acts on it with real pointer input. Other
 * programs' items are read from the menu bar's window list and matched by process id, while menus
 * of this process are read straight from Qt. An action first waits for its item or entry to
 * appear, then takes its position and clicks or drags there. A wait that runs out throws, which
 * ends the test at that step.
 */
#include <Support/Live/LiveDesktop.h>

#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/MenuBar/SystemOwners.h>
#include <PellmoraDesktop/MenuBar/WindowCapture.h>
#include <Support/Foundation/Await.h>

#include <QApplication>
#include <QMenu>
#include <QWindow>

namespace Pellmora::Testing {

namespace {

void waitFor(const QString& what, const std::function<bool()>& condition)
{
    if (!eventually(condition))
        throw Error(u"Waited in vain for "_s + what);
}

bool isShown(const QWindow* window)
{
    // A window can exist before it is on screen, and a click would then miss it.
    return window && window->isExposed();
}

std::optional<QPoint> findEntry(const QString& label)
{
    const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !isShown(menu->windowHandle()))
        return std::nullopt;
    for (QAction* action : menu->actions()) {
        // The mnemonic mark is dropped before comparing, so "&Quit" is found as "Quit". Only the
        // active menu is searched, not the submenus that its entries may open.
        if (action->text().remove(u'&') == label)
            return menu->mapToGlobal(menu->actionGeometry(action).center());
    }
    return std::nullopt;
}

} // namespace

LiveDesktop::LiveDesktop()
{
    QApplication::setApplicationName(u"Pellmora"_s);
    QApplication::setDesktopFileName(u"io.kestu.pellmora"_s);
    start();
}

void LiveDesktop::start()
{
    // On a second call this destroys the running desktop before it builds the new one, with the
    // same clock and defaults.
    m_desktop.emplace(clock, defaults);
    waitFor(u"the bar"_s, [] { return std::ranges::any_of(QApplication::topLevelWindows(), isShown); });
}

std::vector<WindowRow> LiveDesktop::itemsOf(const ChildProcess& program) const
{
    auto rows = menuBar().windows.rows({});
    // Keeps just the status items of this program, since the list also has windows of other layers
    // and owners.
    std::erase_if(rows, [&](const WindowRow& row) {
        return row.layer != WindowLayer::status || row.ownerPID != program.processID();
    });
    return rows;
}

WindowRow LiveDesktop::itemOf(const ChildProcess& program) const
{
    waitFor(u"a tray item"_s, [&] { return !itemsOf(program).empty(); });
    // With several items, the first in the list stands for the program.
    return itemsOf(program).front();
}

QImage LiveDesktop::pictureOf(const ChildProcess& program) const
{
    return menuBar().capture.capture(itemOf(program).number);
}

QStringList LiveDesktop::order() const
{
    const RunningApplications& applications = facilities().applications;
    QStringList identifiers;
    for (const WindowRow& row : menuBar().windows.rows({})) {
        // Leaves out our own items and those of the system, so that only other programs' items
        // remain.
        const bool isHosted =
            row.ownerPID != applications.own().processID && row.ownerPID != SystemOwners::controlCenter.processID;
        if (row.layer == WindowLayer::status && isHosted)
            identifiers.append(applications.find(row.ownerPID).value().bundleIdentifier);
    }
    return identifiers;
}

void LiveDesktop::click(const ChildProcess& program, RealInput::Button button) const
{
    RealInput::click(itemOf(program).frame.center(), button);
}

void LiveDesktop::drag(const ChildProcess& program, double x) const
{
    const QPointF start = itemOf(program).frame.center();
    // The height stays that of the item's centre, so the drag runs level along the bar with Super
    // held.
    RealInput::drag(start, {x, start.y()}, u"super"_s);
}

bool LiveDesktop::isMenuOpen() const
{
    // Only the first row counts, and there has to be one. A menu further down the list is not
    // noticed.
    return menuBar().windows.rows({}).front().layer == WindowLayer::popUpMenu;
}

void LiveDesktop::choose(const QString& label) const
{
    waitFor(u"the entry "_s + label, [&] { return findEntry(label).has_value(); });
    // Looked up again after the wait, for the position that the entry has now.
    RealInput::click(*findEntry(label));
}

QHash<QString, QString> LiveDesktop::keysOfMenuWith(const QString& label) const
{
    waitFor(u"the entry "_s + label, [&] { return findEntry(label).has_value(); });
    QHash<QString, QString> keys;
    // The popup is known to be a menu here, because the wait has just found the entry in it.
    // Entries with the same text share one key, and the last one's shortcut stays.
    for (const QAction* action : qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions())
        keys.insert(action->text().remove(u'&'), action->shortcut().toString(QKeySequence::NativeText));
    return keys;
}

} // namespace Pellmora::Testing
