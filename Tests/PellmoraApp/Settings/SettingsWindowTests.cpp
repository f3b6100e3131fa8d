/*
 * Drives the settings pages through simulated clicks and keys, then checks both what the view
 * shows and what the model or the stored configuration holds. The tests share a rig whose app is
 * started before the test body runs; most then open a page and keep the returned driver to read
 * controls by name. Changes travel in both directions: a control's edit is looked for in the
 * model, and a change made directly in the model is looked for in the view. The last test goes
 * through the app's window handling instead, because it follows real top-level windows as they
 * close and return.
 */
#include <PellmoraApp/Hub/Admission.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Preview/PreviewControlsPresenter.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Settings/SettingsPages.h>
#include <PellmoraApp/Shell/AppWindows.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>
#include <Support/Views/Gallery.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QWindow>

namespace Pellmora::Testing {
namespace {

class SettingsWindow : public testing::Test, public SettingsRig {
protected:
    // The base classes are built before this body runs, so the rig is complete when the app
    // starts. A new fixture is made for each test, so the model and the stored configuration are
    // not carried over through it.
    SettingsWindow() { app.start(); }
};

TEST_F(SettingsWindow, ShowsEveryPageAtItsSmallestSize)
{
    // Keyboard paging steps through this list, and a later test takes entry 1 as the page after
    // the first.
    EXPECT_TRUE(std::ranges::is_sorted(settingsPages(), {}, &SettingsPageEntry::page));
    const ViewDriver view = open(SettingsPage::general);
    for (const SettingsPageEntry& entry : settingsPages()) {
        const QString name = rawValue(entry.page);
        view.click(u"settings.sidebar."_s + name);
        EXPECT_TRUE(view.has(u"settings.page."_s + name));
        Gallery::capture(view, u"settings-smallest-"_s + name);
    }
}

TEST_F(SettingsWindow, BuildsAPageOnItsFirstVisitAndKeepsIt)
{
    const ViewDriver view = open(SettingsPage::general);
    view.scroll(u"settings.page.general"_s, 5);
    const QVariant position = view.property(u"settings.page.general"_s, "contentY");
    // Without a position above zero, the last check would also pass for a page that was built anew
    // and stands at its top.
    ASSERT_GT(position.toDouble(), 0);

    view.click(u"settings.sidebar.advanced"_s);
    EXPECT_FALSE(view.has(u"general.launchAtLogin"_s));
    // The page is changed through the model, not by a click, so the view has to follow navigation
    // that it did not start.
    model().navigation().setPage(SettingsPage::general);
    view.settle();
    EXPECT_EQ(view.property(u"settings.page.general"_s, "contentY"), position);
}

/// Pages asleep behind a closed window show what changed meanwhile as soon as it is back.
TEST_F(SettingsWindow, AClosedWindowsPagesCatchUpWhenItComesBack)
{
    const ViewDriver view = open(SettingsPage::general);
    const auto pauseTitle = [&] { return view.property(u"general.pauseToggle"_s, "title").toString(); };
    EXPECT_EQ(pauseTitle(), "Pause Arranging");

    view.host().close();
    ASSERT_TRUE(eventually([&] { return !view.host().isShown(); }));
    model().admission().setPaused(true);
    EXPECT_EQ(pauseTitle(), "Pause Arranging") << "A page behind a closed window sleeps";
    const auto hoverDelay = [&] { return view.property(u"general.hoverDelay"_s, "value").toDouble(); };
    // The value on show is recorded rather than assumed, so the check below holds whatever the
    // default is.
    const double shownDelay = hoverDelay();
    ASSERT_TRUE(model().editPreferences([](AppPreferences& preferences) { preferences.reveal.hoverDelay = 0.7; }));
    EXPECT_EQ(hoverDelay(), shownDelay) << "So do its preferences";

    // The new driver is dropped and the first one is read again, so the pages that slept must be
    // the ones that wake.
    open(SettingsPage::general);
    EXPECT_EQ(pauseTitle(), "Resume");
    EXPECT_EQ(hoverDelay(), 0.7);
    ASSERT_TRUE(model().editPreferences([](AppPreferences& preferences) { preferences.reveal.hoverDelay = 0.9; }));
    EXPECT_EQ(hoverDelay(), 0.9) << "Awake again, it follows every change";
}

TEST_F(SettingsWindow, WorksByKeyboard)
{
    const ViewDriver view = open(SettingsPage::general);
    // The first page is already chosen, so Up has nowhere to go and must not wrap round to the
    // last.
    view.press(Qt::Key_Up);
    EXPECT_EQ(model().navigation().page(), SettingsPage::general);
    view.press(Qt::Key_Down);
    EXPECT_EQ(model().navigation().page(), settingsPages()[1].page);

    view.tabTo(u"settings.toggleSidebar"_s);
    view.press(Qt::Key_Space);
    EXPECT_FALSE(view.has(u"settings.sidebar"_s));
    // With the sidebar hidden, paging can't rely on its list having the focus.
    view.press(QKeyCombination(Qt::CTRL, Qt::Key_PageUp));
    EXPECT_EQ(model().navigation().page(), SettingsPage::general);

    view.tabTo(u"general.hoverDelay"_s);
    view.press(Qt::Key_Right);
    EXPECT_EQ(model().appliedPreferences().reveal.hoverDelay.value(), 0.3);
    view.tabTo(u"general.appearance"_s);
    view.press(Qt::Key_Right);
    EXPECT_EQ(view.host().appearance(), ViewAppearance::light);

    // The focus was last on the appearance control. If that page still heard keys after paging
    // away, the next Right would move the appearance on from light.
    view.press(QKeyCombination(Qt::CTRL, Qt::Key_PageDown));
    view.press(Qt::Key_Right);
    EXPECT_EQ(view.host().appearance(), ViewAppearance::light) << "A hidden page must not hear keys";
}

TEST_F(SettingsWindow, PutsARefusedChangeBackAndSaysWhy)
{
    const ViewDriver view = open(SettingsPage::general);
    view.click(u"general.scroll"_s);
    // The click above has saved a configuration, so there is one to copy. Storing the copy with
    // its revision one higher, say 5 where the model last saw 4, makes the model's next save out
    // of date.
    Configuration changedElsewhere = *app.stored();
    ++changedElsewhere.revision;
    app.store(changedElsewhere);

    view.click(u"general.hover"_s);
    EXPECT_FALSE(view.property(u"general.hover"_s, "on").toBool());
    EXPECT_EQ(view.property(u"settings.error"_s, "message"), model().errorMessage().value());
    view.click(u"settings.error.dismiss"_s);
    EXPECT_FALSE(view.has(u"settings.error"_s));
}

TEST_F(SettingsWindow, LocksEditingUntilAnUnreadableConfigurationIsReadAgain)
{
    QDir().mkpath(model().supportFolder());
    QFile file(app.configurationPath());
    // The file stays open here, so without the flush the brace could still sit in the buffer when
    // the model reads the path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("{") && file.flush());
    model().reloadConfiguration();
    const ViewDriver view = open(SettingsPage::advanced);
    EXPECT_FALSE(view.item(u"advanced.indexing"_s).isEnabled());
    // A failed load has its own notice, with the action clicked below, and does not appear as a
    // refused change.
    EXPECT_FALSE(view.has(u"settings.error"_s));

    file.remove();
    view.click(u"settings.loadError.action"_s);
    EXPECT_TRUE(view.item(u"advanced.indexing"_s).isEnabled());
}

TEST_F(SettingsWindow, EditsOnlyTheSampleDuringThePreview)
{
    // The whole optional is compared at the end, so the check also works when nothing has been
    // stored yet.
    const std::optional<Configuration> before = app.stored();
    model().preview().setPreview(true);
    const ViewDriver view = open(SettingsPage::general);
    view.click(u"general.layoutMode.live"_s);
    EXPECT_EQ(model().configuration().preferences.layoutMode, LayoutMode::live);
    EXPECT_FALSE(view.item(u"general.launchAtLogin"_s).isEnabled());

    model().setScenario(PreviewScenario::working);
    EXPECT_FALSE(view.item(u"general.layoutMode.onDemand"_s).isEnabled());
    Gallery::capture(view, u"settings-preview"_s);

    // Leaving the preview brings back the real choice, on demand, although live was chosen in the
    // sample.
    view.click(u"settings.preview.action"_s);
    EXPECT_TRUE(view.property(u"general.layoutMode.onDemand"_s, "selected").toBool());
    EXPECT_EQ(app.stored(), before);
}

TEST_F(SettingsWindow, PreviewControlsActOutTheRecovery)
{
    PreviewControlsPresenter controls(model(), model().preview());
    const ViewDriver view =
        stage.openPage({u"PreviewControls"_s, {{"controls", QVariant::fromValue(&controls)}}}, {568, 420});
    view.choose(u"preview.scenario"_s, u"recovery"_s);
    view.click(u"preview.showRecovery"_s);
    Gallery::capture(view, u"preview-controls"_s);
    view.click(u"preview.recovery.confirm"_s);
    EXPECT_TRUE(model().message());
    // The page on the stage holds a pointer to the local presenter. Opening another page replaces
    // it before the presenter is destroyed at the end of this scope.
    stage.open({u"Pellmora.Views.Spacer"_s});
}

TEST_F(SettingsWindow, IsInTheTaskBarWhileOpenAndLeavesThePreviewWhenClosed)
{
    const auto isInTaskBar = [&] {
        return app.bar.desktop.applications.own().activationPolicy == ActivationPolicy::regular;
    };
    // Gives the first visible top-level window, or null if there is none, so it names a particular
    // window only while no other is visible.
    const auto shownWindow = [] {
        const QWindowList all = QGuiApplication::topLevelWindows();
        const auto shown = std::ranges::find_if(all, &QWindow::isVisible);
        return shown != all.end() ? *shown : nullptr;
    };
    AppWindows windows(model(), stage.engine, app.dockPresence);
    windows.showSettings(SettingsPage::hotkeys);
    model().preview().setPreview(true);
    EXPECT_TRUE(isInTaskBar() && windows.isSettingsVisible());

    QWindow* const settings = shownWindow();
    // A size set by hand shows later that the same window came back as it was left.
    settings->resize(790, 560);
    settings->close();
    EXPECT_TRUE(eventually([&] { return !isInTaskBar(); }));
    EXPECT_FALSE(windows.isSettingsVisible() || model().isPreview());

    // The window is built once, and comes back with its pages as they were left.
    windows.reopen();
    EXPECT_EQ(shownWindow(), settings);
    EXPECT_EQ(settings->size(), QSize(790, 560));
    EXPECT_EQ(model().navigation().page(), SettingsPage::hotkeys);

    // Though it is still there when closed, it keeps Pellmora in the task bar no longer than another window does.
    settings->close();
    windows.showFeedback();
    // The settings window may still be visible just after closing, so the wait is for a different
    // one. The assertion stops the test before a null pointer is used below.
    ASSERT_TRUE(eventually([&] { return shownWindow() != nullptr && shownWindow() != settings; }));
    shownWindow()->close();
    EXPECT_TRUE(eventually([&] { return !isInTaskBar(); }));
}

} // namespace
} // namespace Pellmora::Testing
