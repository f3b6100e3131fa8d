/*
 * Drives the about page of the settings window by the names of its controls and checks what
 * reaches the launcher, the defaults, the model and the menu bar. Each test calls open(), which
 * starts the application, counts its requests to quit and returns a driver for the window with the
 * page. Item moves are only under way after a click, so the tests call finishOperations() before
 * they compare the order of the bar. Effects that arrive later still are awaited with
 * eventually().
 */
#include <PellmoraApp/About/AboutPresenter.h>
#include <PellmoraApp/Configuration/AppReset.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Movement/MovementModel.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Shell/SessionWatch.h>
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraCore/Identity/ReleaseNotice.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraPlatform/Updates/UpdateController.h>
#include <PellmoraPlatform/WebService/PellmoraAPI.h>
#include <Support/App/WindowsRig.h>
#include <Support/Views/Gallery.h>

#include <QFileInfo>

namespace Pellmora::Testing {
namespace {

class AboutPage : public testing::Test, public WindowsRig {
protected:
    // Without information the application starts as a development build, and without a controller
    // the page has no update controls. The controller is offered before the settings are shown, so
    // the page finds it when it opens.
    ViewDriver open(const QMap<QString, QString>& information = {}, UpdateController* updates = nullptr)
    {
        start(information);
        if (updates)
            windows().offerUpdates(*updates);
        QObject::connect(&model().windowRequests(), &WindowRequests::quitRequested, [this] { ++quitRequests; });
        windows().showSettings(SettingsPage::about);
        return windowWith(u"about.version"_s);
    }

    FakeLauncher& launcher = app.bar.desktop.launcher;
    int quitRequests = 0;
};

// The page has two sets of controls here: the notice of the new release, which goes once it has
// been followed, and the update controls, which need a controller.
TEST_F(AboutPage, AnnouncesAReleaseOnceAndHoldsTheUpdateControls)
{
    const QMap<QString, QString> information{{Bundle::shortVersionKey, u"1.5.0"_s},
                                             {PellmoraAPI::baseURLKey, u"https://example.org/service/"_s},
                                             {u"PellmoraUpdateFeedURL"_s, u"https://example.org/feed"_s},
                                             {u"PellmoraUpdatePublicKey"_s, QString(43, u'A') + u'='}};
    // The last announced version is 1.4.7 and the running one 1.5.0, so the notice is due.
    // Following it stores 1.5.0, and the notice disappears.
    app.bar.defaults.set(ReleaseNotice::announcedVersionKey, u"1.4.7"_s);
    UpdateController updates(app.bar.clock, app.bar.defaults, {.isBusy = [] { return false; }, .relaunch = [] {}},
                             {.information = information});
    const ViewDriver view = open(information, &updates);
    updates.start();
    Gallery::capture(view, u"about-release"_s);
    EXPECT_FALSE(view.has(u"about.developer"_s));

    view.click(u"about.betaUpdates"_s);
    // The key is written out, so renaming it in the program fails here.
    EXPECT_TRUE(app.bar.defaults.boolean(u"PellmoraReceivesBetaUpdates"_s));
    view.click(u"about.releaseNotice.action"_s);
    // The address is the base URL from the information with the page and the interface language
    // added to it.
    EXPECT_EQ(launcher.opened, QList{QUrl(u"https://example.org/service/changelog?lang=en"_s)});
    EXPECT_FALSE(view.has(u"about.releaseNotice"_s));
    EXPECT_EQ(app.bar.defaults.text(ReleaseNotice::announcedVersionKey), "1.5.0");
    // The controller is a local of this test and is destroyed before the fixture, whose windows
    // were given a reference to it. Starting again replaces those windows while it still exists.
    start(); // The window must go before the updater does.
}

TEST_F(AboutPage, OpensTheOtherWindowsAndTheFolder)
{
    const ViewDriver view = open();
    EXPECT_EQ(view.property(u"about.version"_s, "text"), "Development");
    EXPECT_FALSE(view.has(u"about.checkForUpdates"_s));

    // With a launcher that fails, the click has to end in an error that names the folder, so that
    // the user can still find it.
    launcher.succeeds = false;
    view.click(u"about.openConfigDirectory"_s);
    EXPECT_TRUE(model().errorMessage().value().endsWith(model().supportFolder()));

    view.click(u"about.feedback"_s);
    const ViewDriver feedback = windowWith(u"feedback.send"_s);
    view.click(u"about.rerunOnboarding"_s);
    windowWith(u"onboarding.continue"_s).host().close();
    // The task bar entry belongs to the windows together: it stays while the feedback window is
    // open and goes with the last one.
    view.host().close();
    EXPECT_TRUE(eventually([this] { return !windows().isSettingsVisible(); }));
    EXPECT_TRUE(isInTaskBar());
    feedback.host().close();
    EXPECT_TRUE(eventually([this] { return !isInTaskBar(); }));
}

// Goes through the three ways a removal can end: dismissed at the question, given up after a
// failed step, and carried out. Only the last may ask to quit and delete the support folder.
TEST_F(AboutPage, RemovingEverythingAsksFirstAndAgainIfAStepFails)
{
    const ViewDriver view = open();
    view.tabTo(u"about.removeAll"_s);
    // The button is reached and pressed from the keyboard, and Escape has to answer the question
    // with no.
    view.press(Qt::Key_Space);
    Gallery::capture(view, u"about-remove-all"_s);
    view.press(Qt::Key_Escape);
    EXPECT_FALSE(view.has(u"about.removalQuestion"_s));
    EXPECT_EQ(quitRequests, 0);

    // The preview makes a step of the confirmed removal fail, which brings up the second question.
    // Cancelling there has to take back the whole removal.
    model().preview().setPreview(true);
    view.click(u"about.removeAll"_s);
    view.click(u"about.removalQuestion.confirm"_s);
    view.click(u"about.removalFailures.cancel"_s);
    // The test never exits, so the step that belongs to the exit is called by hand. After a
    // cancelled removal it must leave the support folder alone.
    model().reset().removeOwnedDataOnExit(QTemporaryDir().path());
    EXPECT_EQ(quitRequests, 0);
    EXPECT_TRUE(QFileInfo::exists(model().supportFolder()));

    model().preview().setPreview(false);
    app.finishOperations();
    view.click(u"about.removeAll"_s);
    view.click(u"about.removalQuestion.confirm"_s);
    EXPECT_TRUE(eventually([this] { return quitRequests == 1; }));
    model().reset().removeOwnedDataOnExit(QTemporaryDir().path());
    EXPECT_FALSE(QFileInfo::exists(model().supportFolder()));
}

TEST_F(AboutPage, TheDeveloperToolsSwapTwoFixtureItemsAndRestoreThem)
{
    for (const QString& name : {u"alpha"_s, u"beta"_s})
        app.bar.add(ProductIdentifiers::fixture, name);
    const ViewDriver view = open({{AboutPresenter::developerToolsKey, u"ON"_s}});
    view.click(u"about.developer.toggle"_s);
    // Nothing has been chosen yet, and a move needs both a target and a neighbor.
    EXPECT_FALSE(view.property(u"developer.fixture.move"_s, "enabled").toBool());

    const QStringList order = app.bar.order();
    const QList<DiscoveredItem> items = model().movement().fixtureItems();
    view.choose(u"developer.fixture.target"_s, Text::uuidString(items.at(0).id));
    view.choose(u"developer.fixture.neighbor"_s, Text::uuidString(items.at(1).id));
    view.click(u"developer.fixture.move"_s);
    // Settings cannot be imported while the move is still under way.
    EXPECT_FALSE(view.property(u"about.importSettings"_s, "enabled").toBool());
    app.finishOperations();
    EXPECT_NE(app.bar.order(), order);

    // The restore has to bring back the exact order noted before the move, not merely another
    // swap.
    view.click(u"developer.fixture.restore"_s);
    app.finishOperations();
    EXPECT_EQ(app.bar.order(), order);
    view.click(u"developer.fixture.status"_s);
    Gallery::capture(view, u"about-developer"_s);

    view.click(u"developer.preview"_s);
    EXPECT_TRUE(model().isPreview());
}

// A move of fixture items leaves a position to be restored, and this blocks further work. If the
// items vanish first, the restore can never happen, so the pending recovery has to be dropped
// instead.
TEST_F(AboutPage, AFixtureThatExitsBeforeItsRestoreFreesTheMenuBarAgain)
{
    // The items are kept by address, because the test removes the same ones from the bar later.
    std::vector<StatusItem*> fixture;
    for (const QString& name : {u"alpha"_s, u"beta"_s})
        fixture.push_back(&app.bar.add(ProductIdentifiers::fixture, name));
    const ViewDriver view = open({{AboutPresenter::developerToolsKey, u"ON"_s}});
    const SessionWatch session(SessionWatch::partsOf(model()));
    view.click(u"about.developer.toggle"_s);
    const QList<DiscoveredItem> items = model().movement().fixtureItems();
    view.choose(u"developer.fixture.target"_s, Text::uuidString(items.at(0).id));
    view.choose(u"developer.fixture.neighbor"_s, Text::uuidString(items.at(1).id));
    view.click(u"developer.fixture.move"_s);
    app.finishOperations();
    // Without a pending recovery the rest of the test would prove nothing, so it stops here.
    ASSERT_TRUE(model().movement().hasPendingRecovery());
    EXPECT_FALSE(view.property(u"developer.fixture.refresh"_s, "enabled").toBool());

    for (const StatusItem* item : fixture)
        app.bar.remove(*item);

    EXPECT_TRUE(eventually([&] { return view.property(u"developer.fixture.refresh"_s, "enabled").toBool(); }));
    EXPECT_FALSE(model().movement().hasPendingRecovery());
    EXPECT_EQ(model().movement().status(), L10n::translate(u"夹具进程已退出，待恢复的位置已放弃。"_s));
}

} // namespace
} // namespace Pellmora::Testing
