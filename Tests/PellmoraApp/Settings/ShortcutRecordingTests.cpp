/*
 * Drives the hotkeys page of the settings with key events and clicks, and checks the result in the
 * applied preferences and in the fake hotkey backend. Two paths for the same shortcut are kept
 * apart: pressK sends a key event to the window, where the recorder can take it, while
 * app.hotkeyBackend.press acts as a registered shortcut being fired. That split lets the tests see
 * that a binding does nothing while a recording is open and acts again once it has ended.
 */
#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraDesktop/Input/KeyCodes.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QWindow>

namespace Pellmora::Testing {
namespace {

// pressK converts this key code to its X11 form, so the event in the window and the press in the
// backend name the same key.
const KeyShortcut controlK{40, ShortcutModifiers::control, u"K"_s};

class HotkeysPage : public testing::Test, public SettingsRig {
protected:
    HotkeysPage() { app.start(); }

    /// Presses the K key, with the place on the keyboard that a real event names.
    static void pressK(const ViewDriver& view, Qt::KeyboardModifiers modifiers, bool repeats = false)
    {
        // The converted code is dereferenced unchecked, so the key code of controlK must have an
        // X11 counterpart.
        QKeyEvent event(QEvent::KeyPress, Qt::Key_K, modifiers, *KeyCodes::toX11(controlK.keyCode), 0, 0, {}, repeats);
        QGuiApplication::sendEvent(&view.host().window(), &event);
        view.settle();
    }

    // Starts a recording by keyboard alone and returns once the recorder has the focus, so that
    // the next key goes to it. A failed assertion leaves only this helper, not the test that
    // called it.
    static void record(const ViewDriver& view, const QString& action)
    {
        view.tabTo(u"hotkey.record."_s + action);
        view.press(Qt::Key_Space);
        ASSERT_TRUE(eventually([&] { return view.focused() == u"hotkey.recorder"_s; }));
    }

    const HotkeyBindings& bindings() const { return model().appliedPreferences().hotkeys; }
};

TEST_F(HotkeysPage, GoesOnRecordingAfterARefusalAndClearsAgain)
{
    const ViewDriver view = open(SettingsPage::hotkeys);
    record(view, u"toggleDividers"_s);
    pressK(view, Qt::ShiftModifier);
    EXPECT_TRUE(view.has(u"hotkey.refusal"_s));
    Gallery::capture(view, u"settings-recording"_s);
    // An auto-repeat of Control+K must not count as a choice. The same keys bind below, where the
    // press is a fresh one.
    pressK(view, Qt::ControlModifier, true);
    EXPECT_TRUE(bindings().empty());

    pressK(view, Qt::ControlModifier);
    EXPECT_EQ(bindings(), HotkeyBindings({{HotkeyAction::toggleDividers, controlK}}));
    EXPECT_FALSE(view.has(u"hotkey.recorder"_s));
    EXPECT_EQ(view.focused(), u"hotkey.record.toggleDividers"_s);
    Gallery::capture(view, u"settings-hotkeys"_s);

    record(view, u"showAll"_s);
    EXPECT_FALSE(view.has(u"hotkey.refusal"_s));
    // Control+K belongs to toggleDividers by now, yet firing it while the recorder is open must
    // leave the divider alone.
    app.hotkeyBackend.press(controlK);
    EXPECT_FALSE(model().appliedPreferences().menuBarIcon.showsDivider);

    view.click(u"hotkey.cancel"_s);
    view.click(u"hotkey.clear.toggleDividers"_s);
    EXPECT_TRUE(bindings().empty() && app.hotkeyBackend.registered.empty());
}

TEST_F(HotkeysPage, EveryWayOutEndsTheRecordingAndLetsShortcutsActAgain)
{
    // The shortcut is bound before the loop, so that each round has something to fire after the
    // recording ends.
    model().hotkeys().setShortcut(controlK, HotkeyAction::toggleDividers);
    const std::pair<const char*, std::function<void(const ViewDriver&)>> waysOut[] = {
        {"Escape", [](const ViewDriver& view) { view.press(Qt::Key_Escape); }},
        {"Command-Tab", [](const ViewDriver& view) { view.press(QKeyCombination(Qt::META, Qt::Key_Tab)); }},
        {"a click outside", [](const ViewDriver& view) { view.clickAt({20, 500}); }},
        {"another page", [&](const ViewDriver&) { model().navigation().setPage(SettingsPage::general); }},
        {"the preview",
         [&](const ViewDriver&) { model().preview().setPreview(true), model().preview().setPreview(false); }},
        {"closing the window", [&](const ViewDriver&) { close(); }},
    };
    for (const auto& [name, leave] : waysOut) {
        SCOPED_TRACE(name);
        record(open(SettingsPage::hotkeys), u"showAll"_s);
        leave(open(SettingsPage::hotkeys));
        // The page is opened again because leaving may have changed the page or closed the window.
        const ViewDriver view = open(SettingsPage::hotkeys);
        EXPECT_TRUE(eventually([&] { return !view.has(u"hotkey.recorder"_s); }));

        // The toggle is not reset between rounds, so the check compares with the value before the
        // press and not with a fixed one.
        const bool before = model().appliedPreferences().menuBarIcon.showsDivider;
        // The press is repeated until it takes effect, but only while the value is unchanged; a
        // further press would toggle it back.
        EXPECT_TRUE(app.advanceUntil([&] {
            if (model().appliedPreferences().menuBarIcon.showsDivider == before)
                app.hotkeyBackend.press(controlK);
            return model().appliedPreferences().menuBarIcon.showsDivider != before;
        }));
    }
}

TEST_F(HotkeysPage, RegistersAgainWhatAnotherProgramHeldAtLaunch)
{
    model().hotkeys().setShortcut(controlK, HotkeyAction::showAll);
    // Stopping and starting with the key taken replays a launch at which registration fails. The
    // key is freed before the click on the error's action, so that the new attempt can succeed.
    model().hotkeys().stop();
    app.hotkeyBackend.takenKeyCodes = {controlK.keyCode};
    model().hotkeys().start();

    const ViewDriver view = open(SettingsPage::hotkeys);
    app.hotkeyBackend.takenKeyCodes.clear();
    view.click(u"hotkey.error.action"_s);
    EXPECT_FALSE(view.has(u"hotkey.error"_s));
    EXPECT_EQ(app.hotkeyBackend.registered.size(), 1u);
}

} // namespace
} // namespace Pellmora::Testing
