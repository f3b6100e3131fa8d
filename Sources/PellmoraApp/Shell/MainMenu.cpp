#include <PellmoraApp/Shell/MainMenu.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraFoundation/Literals.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

namespace Pellmora {
namespace {

void addEntry(QMenu& menu, const QString& title, Hook<void()> perform, const QKeySequence& key = {})
{
    QAction* action = menu.addAction(L10n::translate(title));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    // Queued, so that the menu has closed and the window that had the keyboard has it again.
    QObject::connect(
        action, &QAction::triggered, action, [perform = std::move(perform)] { perform(); }, Qt::QueuedConnection);
}

/// Whatever has the keyboard knows these keys already, so the entry only types its own.
void addKeyEntry(QMenu& menu, const QString& title, QKeyCombination key)
{
    const auto type = [key] {
        for (const auto kind : {QEvent::KeyPress, QEvent::KeyRelease}) {
            if (QWindow* window = QGuiApplication::focusWindow())
                QCoreApplication::postEvent(window, new QKeyEvent(kind, key.key(), key.keyboardModifiers()));
        }
    };
    addEntry(menu, title, type, key);
}

} // namespace

MainMenu::MainMenu(StatusBar& bar, const Commands& commands)
    : m_edit(L10n::translate(u"编辑"_s))
    , m_window(L10n::translate(u"窗口"_s))
{
    fillApplicationMenu(commands);
    fillEditMenu();
    fillWindowMenu();
    bar.setMainMenu({&m_application, &m_edit, &m_window});
    qApp->installEventFilter(this);
}

void MainMenu::fillApplicationMenu(const Commands& commands)
{
    addEntry(m_application, u"关于 Pellmora"_s, commands.showAbout);
    if (commands.checkForUpdates)
        addEntry(m_application, u"检查更新…"_s, *commands.checkForUpdates);
    addEntry(m_application, u"发送反馈…"_s, commands.showFeedback);
    m_application.addSeparator();
    addEntry(m_application, u"设置…"_s, commands.showSettings, Qt::CTRL | Qt::Key_Comma);
    m_application.addSeparator();
    addEntry(m_application, u"退出 Pellmora"_s, commands.quit, Qt::CTRL | Qt::Key_Q);
}

void MainMenu::fillEditMenu()
{
    addKeyEntry(m_edit, u"撤销"_s, Qt::CTRL | Qt::Key_Z);
    addKeyEntry(m_edit, u"重做"_s, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    m_edit.addSeparator();
    addKeyEntry(m_edit, u"剪切"_s, Qt::CTRL | Qt::Key_X);
    addKeyEntry(m_edit, u"拷贝"_s, Qt::CTRL | Qt::Key_C);
    addKeyEntry(m_edit, u"粘贴"_s, Qt::CTRL | Qt::Key_V);
    addKeyEntry(m_edit, u"全选"_s, Qt::CTRL | Qt::Key_A);
}

void MainMenu::fillWindowMenu()
{
    const auto closeWindow = [] {
        if (QWindow* window = QGuiApplication::focusWindow())
            window->close();
    };
    addEntry(m_window, u"关闭窗口"_s, closeWindow, Qt::CTRL | Qt::Key_W);
}

/// Qt ties a menu's shortcuts to a window with a menu bar of its own, which none of ours has.
bool MainMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    if (const QWidget* menu = QApplication::activePopupWidget(); menu && menu != &m_application)
        return false; // Another menu is open, and the keys are its own.

    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    const QList<QAction*> actions = m_application.actions();
    const auto action = std::ranges::find(actions, pressed, &QAction::shortcut);
    if (pressed.isEmpty() || action == actions.end())
        return false;
    (*action)->trigger();
    return true;
}

} // namespace Pellmora
