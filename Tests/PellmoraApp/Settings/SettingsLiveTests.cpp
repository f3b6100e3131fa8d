#include <PellmoraApp/Hotkeys/HotkeyCommands.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/App/Views/ViewDriver.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/RealInput.h>
#include <Support/Live/ScreenPixels.h>

namespace Pellmora::Testing {
namespace {

/// The settings window over the live model, on the real bar and with real input.
class LiveSettings : public testing::Test {
protected:
    LiveSettings() { model.hotkeys().start(); }

    static ViewWindow& presented(ViewWindow& window)
    {
        window.present();
        return window;
    }

    void record(const QString& action, const QString& keys) const
    {
        view.click(u"hotkey.record."_s + action);
        ASSERT_TRUE(eventually([&] { return view.focused() == u"hotkey.recorder"_s; }));
        RealInput::key(keys);
    }

    bool comesToSay(const QString& text) const
    {
        return eventually([&] { return view.texts().contains(L10n::translate(text)); });
    }

    QmlWarningGuard warnings;
    LiveServices services;
    AppModel model{services.dependencies()};
    SettingsWindowController settings{{model}, model.dependencies().views};
    ViewDriver view{presented(settings.window())};
};

TEST_F(LiveSettings, ARecordedShortcutWorksAndCannotBeGivenTwice)
{
    const QString keys = u"super+shift+1"_s;
    view.click(u"settings.sidebar.hotkeys"_s);
    record(u"toggleDividers"_s, keys);
    ASSERT_TRUE(comesToSay(u"⇧⌘1"_s));

    // It is registered now, and must still reach the recorder.
    record(u"showAll"_s, keys);
    EXPECT_TRUE(comesToSay(u"该快捷键已分配给另一个操作。"_s));
    RealInput::key(u"ctrl+w"_s);
    EXPECT_TRUE(comesToSay(u"⌃W"_s));
    EXPECT_TRUE(settings.window().isShown());

    // Shortcuts act again a moment after the keys were released.
    const auto showsDivider = [&] { return model.appliedPreferences().menuBarIcon.showsDivider; };
    EXPECT_FALSE(showsDivider());
    EXPECT_TRUE(eventually([&] { return RealInput::key(keys), eventually(showsDivider, 5s); }, 60s));
}

TEST_F(LiveSettings, ATintShowsOnTheBarAtOnce)
{
    const auto barColor = [] { return ScreenPixels::colorAt({400, 14}); };
    view.click(u"settings.sidebar.appearance"_s);
    const QColor bare = barColor();
    view.click(u"appearance.tint.solid"_s);
    EXPECT_TRUE(eventually([&] { return barColor() != bare; }));
    view.click(u"appearance.tint.none"_s);
    EXPECT_TRUE(eventually([&] { return barColor() == bare; }));
}

} // namespace
} // namespace Pellmora::Testing
