/*
 * Sends clicks, menu choices and keys to the status item's controller and checks what they do to
 * the sections, the settings window and the icon itself. Each test edits the configuration, then
 * calls start, which stores it, starts the model and builds the controller on top. Clicks are
 * emitted as signals of the item, so no real menu bar is needed. The interface language is fixed
 * to Chinese because menu entries are found by their visible text.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Shell/StatusItemParts.h>
#include <PellmoraApp/StatusItem/CustomIcon.h>
#include <PellmoraApp/StatusItem/StatusItemActions.h>
#include <PellmoraApp/StatusItem/StatusItemController.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/AppRig.h>
#include <Support/App/FakePanels.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Views/Gallery.h>

#include <QApplication>
#include <QKeyEvent>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum SectionVisibility;

class OwnIcon : public testing::Test {
protected:
    // One running application with one hidden item is enough for the sections to have something to
    // expand.
    OwnIcon()
    {
        rig.bar.add(u"org.example.mail"_s, u"mail"_s);
        configuration.revision = 1;
        configuration.preferences.onboardingCompleted = true;
        configuration.entries = {AppRig::entry(u"org.example.mail"_s, u"mail"_s, ItemRegion::hidden)};
    }

    // The configuration is stored before the rig starts, so later edits of the field have no
    // effect on a running model.
    AppModel& start()
    {
        rig.store(configuration);
        AppModel& model = rig.start();
        controller.emplace(StatusItemParts::icon(model), shell.commands());
        return model;
    }

    // Closes the menu first, so that an open menu afterwards was opened by this click or by
    // something after it. Press and release are both sent, as for a real click, and must together
    // count once.
    void click(Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {})
    {
        controller->item().closeMenu();
        Q_EMIT controller->item().pressed({button, modifiers, {}});
        Q_EMIT controller->item().released({button, modifiers, {}});
    }

    // A click only requests a change, so the visibility is read after the operations have
    // finished.
    std::optional<SectionVisibility> outcome()
    {
        rig.finishOperations();
        return rig.model().sections().visibility();
    }

    /// None while the menu is closed.
    QAction* entry(const QString& title)
    {
        const QList<QAction*> entries = controller->menu().actions();
        // Compares the whole text, including shortcut hints and doubled ampersands. With a hotkey
        // set, 显示全部 alone would no longer find the entry 显示全部  ⌘S.
        const auto found = std::ranges::find(entries, title, &QAction::text);
        return found != entries.end() && controller->item().isMenuOpen() ? *found : nullptr;
    }

    void choose(const QString& title)
    {
        click(Qt::RightButton);
        QAction* chosen = entry(title);
        ASSERT_TRUE(chosen && chosen->isEnabled()) << title.toStdString();
        // The menu is closed before the action is triggered, so the action has to outlive the
        // closing of its menu.
        controller->item().closeMenu();
        chosen->trigger();
        settle();
    }

    ScopedLanguage language{InterfaceLanguage::chinese};
    AppRig rig;
    Configuration configuration;
    FakeShell shell;
    FakePanels panels;
    // Declared last and therefore destroyed first, before the rig, the shell and the panels that
    // it was built from.
    std::optional<StatusItemController> controller;
};

TEST_F(OwnIcon, AClickTogglesOnceAndShiftShowsAllOnlyIfPreferred)
{
    configuration.preferences.reveal.shiftClickShowsAll = true;
    AppModel& model = start();
    click();
    EXPECT_EQ(outcome(), expanded);
    click();
    EXPECT_EQ(outcome(), collapsed);
    // A middle click must leave the sections as they are.
    click(Qt::MiddleButton);
    EXPECT_EQ(outcome(), collapsed);
    click(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(outcome(), allShown);
    click(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(outcome(), collapsed);

    // Without the preference a shift click counts as a plain one: from collapsed it leads to
    // expanded, not to everything shown.
    ASSERT_TRUE(model.setPreference(u"reveal.shiftClickShowsAll", false));
    click(Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(outcome(), expanded);
    EXPECT_FALSE(controller->item().isMenuOpen());
}

TEST_F(OwnIcon, ControlWinsOverOptionAndOptionOverShift)
{
    AppModel& model = start();
    // Replaces the controller with one whose actions use the fake panels, which count the requests
    // for the bar.
    controller.emplace(StatusItemParts::icon(model, panels.actionsOver(model)), shell.commands());
    // With Option and Shift the bar is requested and the sections stay collapsed. With Control and
    // Option the menu opens, and the count of requests stays at one.
    click(Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(controller->item().isMenuOpen());
    click(Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(controller->item().isMenuOpen());
    EXPECT_EQ(panels.barRequests, 1);
    EXPECT_EQ(outcome(), collapsed);
}

TEST_F(OwnIcon, DuringThePreviewAClickOnlyOpensTheLayoutPage)
{
    AppModel& model = start();
    model.preview().setPreview(true);
    const auto before = outcome();
    click();
    EXPECT_EQ(shell.settingsShown, 1);
    EXPECT_EQ(model.navigation().page(), SettingsPage::layout);
    EXPECT_EQ(outcome(), before);

    // The menu still opens in the preview. Showing everything is disabled there, but pausing
    // works.
    click(Qt::RightButton);
    EXPECT_FALSE(entry(u"显示全部"_s)->isEnabled());
    choose(u"暂停整理"_s);
    EXPECT_TRUE(model.admission().actualPaused());
}

TEST_F(OwnIcon, ARefusalIsTheStatusLineOnce)
{
    AppModel& model = start();
    choose(u"暂停整理"_s);
    // While paused, a left click is refused, and the menu opens with the reason as its status
    // line. The next opening is back to the plain paused state.
    click();
    EXPECT_TRUE(entry(u"实际整理已暂停；显示全部仍然可用。"_s));
    click(Qt::RightButton);
    EXPECT_TRUE(entry(u"已暂停"_s));
    choose(u"恢复运行"_s);

    model.refuse(u"R&D"_s);
    // A single ampersand in a QAction's text marks a mnemonic, so the message has to double it to
    // show R&D.
    EXPECT_TRUE(entry(u"R&&D"_s));
    controller->item().closeMenu();
    // With the settings window visible, a refusal no longer opens the menu.
    controller->shell().isSettingsVisible = [] { return true; };
    model.refuse(u"R&D"_s);
    EXPECT_FALSE(controller->item().isMenuOpen());
}

TEST_F(OwnIcon, AHiddenIconComesBackForAsLongAsSomethingNeedsAttention)
{
    configuration.preferences.menuBarIcon.visible = false;
    configuration.preferences.reveal.hover = true;
    AppModel& model = start();
    EXPECT_TRUE(std::holds_alternative<OwnStatusItemStates::Hidden>(controller->ownStatusObservation()));
    // There is no visible icon to open a menu from, so this refusal must not open one.
    model.refuse(u"No"_s);
    EXPECT_FALSE(controller->item().isMenuOpen());

    rig.bar.desktop.permissions.denied = {Permission::accessibility};
    // The denied permission takes effect once the capabilities are read again. The icon then
    // returns despite the preference, and the mirror has to know its title and frame.
    model.discovery().refreshCapabilities();
    settle();
    ASSERT_TRUE(model.mirror().ownItem());
    EXPECT_EQ(model.mirror().ownItem()->title, u"Pellmora，需要处理"_s);
    EXPECT_EQ(model.mirror().ownItem()->frame, controller->item().frame());

    // With the permission back, nothing needs attention any more and the preference hides the icon
    // again.
    rig.bar.desktop.permissions.denied.clear();
    model.discovery().refreshCapabilities();
    settle();
    EXPECT_FALSE(controller->item().isVisible());
}

TEST_F(OwnIcon, IsRedrawnOnlyWhenItWouldLookDifferent)
{
    AppModel& model = start();
    // A newly built icon gets a new cache key, so an unchanged key proves that the message caused
    // no redrawing.
    const qint64 drawn = controller->item().image().icon.cacheKey();
    model.setMessage(u"Hello"_s);
    settle();
    EXPECT_EQ(controller->item().image().icon.cacheKey(), drawn);
    model.customIcon().write(std::nullopt);
    settle();
    EXPECT_NE(controller->item().image().icon.cacheKey(), drawn);
}

TEST_F(OwnIcon, TheMenuShowsHidesAndCancels)
{
    start();
    choose(u"显示隐藏项目"_s);
    EXPECT_EQ(outcome(), expanded);
    choose(u"收起隐藏项目"_s);
    EXPECT_EQ(outcome(), collapsed);
    choose(u"显示全部"_s);
    EXPECT_EQ(outcome(), allShown);

    // The click has only started to change the sections, as nothing has finished the operations
    // yet. Cancelling at this point must leave everything shown.
    click();
    choose(u"取消整理"_s);
    EXPECT_EQ(outcome(), allShown);
}

TEST_F(OwnIcon, GlobalShortcutsAreHintedAtAndWinOverTheMenusKeys)
{
    using Modifiers = ShortcutModifiers;
    configuration.preferences.hotkeys = {
        {HotkeyAction::showAll, {1, Modifiers::command, u"S"_s}},
        {HotkeyAction::toggleHidden, {0, Modifiers::command | Modifiers::option, u"A"_s}},
    };
    AppModel& model = start();
    click(Qt::RightButton);
    // The hint is part of the entry's text, after two spaces, with Option written before Command.
    EXPECT_TRUE(entry(u"显示全部  ⌘S"_s));
    EXPECT_TRUE(entry(u"显示隐藏项目  ⌥⌘A"_s));
    EXPECT_TRUE(entry(u"搜索菜单栏项目…"_s)->shortcut().isEmpty());

    // This key has other modifiers than the global ⌥⌘A, so it remains the menu's own and opens the
    // appearance page.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(&controller->menu(), &key);
    settle();
    EXPECT_FALSE(controller->item().isMenuOpen());
    EXPECT_EQ(model.navigation().page(), SettingsPage::appearance);
    EXPECT_EQ(shell.settingsShown, 1);
}

TEST_F(OwnIcon, Gallery)
{
    configuration.preferences.hotkeys[HotkeyAction::toggleHidden] = {
        40, ShortcutModifiers::control | ShortcutModifiers::option, u"K"_s};
    AppModel& model = start();
    shell.canCheckForUpdates = false;
    const ShellCommands commands = shell.commands(true);
    // A menu without a controller or an icon is filled directly, which lets the captures set its
    // content.
    StatusItemMenu menu(StatusItemParts::menu(model), commands, [] {});
    Gallery::capture(menu, [&] { menu.fill({}); }, u"status-menu"_s);

    model.admission().setActualPaused(true);
    const auto note = u"菜单栏左侧放不下这个项目。可在通用页打开“空间不足时在右侧显示项目”后重试。"_s;
    // The note is translated inside the callback, so it follows the language in force when the
    // menu is filled.
    Gallery::capture(menu, [&] { menu.fill(L10n::translate(note)); }, u"status-menu-note"_s);
}

} // namespace
} // namespace Pellmora
