/*
 * Drives the onboarding assistant through its windows against a fake menu bar, fake permissions
 * and a clock that the tests move. Each test takes a view that holds the continue button, steps on
 * with that button or a key, and compares what the view shows with the configuration and the
 * settings window. Tests change the outside world through `permissions` and `app.bar` and then
 * advance the clock so that the assistant notices. Windows open and close on their own time, so
 * those checks go through eventually().
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <Support/App/WindowsRig.h>
#include <Support/Views/Gallery.h>

#include <QDir>
#include <QFile>

namespace Pellmora::Testing {
namespace {

const QString next = u"onboarding.continue"_s;

class Onboarding : public testing::Test, public WindowsRig {
protected:
    // The window is looked up by its continue button, so a test that gets a view also knows that
    // the assistant is showing.
    ViewDriver open()
    {
        start().showOnboarding();
        return windowWith(next);
    }

    static QString title(const ViewDriver& view) { return view.property(u"onboarding.stepTitle"_s, "text").toString(); }
    static QString hint(const ViewDriver& view)
    {
        return view.property(u"onboarding.continueHint"_s, "text").toString();
    }

    // Refers into the rig's fake desktop, so changing `denied` here changes what the running
    // program finds.
    FakePermissions& permissions = app.bar.desktop.permissions;
};

TEST_F(Onboarding, LeadsThroughFourStepsAndImportsTheBar)
{
    app.bar.add(u"org.example.mail"_s, u"status"_s);
    app.bar.add(u"org.example.sync"_s, u"status"_s);
    const ViewDriver view = open();
    Gallery::capture(view, u"onboarding-welcome"_s);
    view.press(Qt::Key_Return);
    Gallery::capture(view, u"onboarding-features"_s);
    view.press(Qt::Key_Space);
    Gallery::capture(view, u"onboarding-layout-mode"_s);

    view.click(u"onboarding.layoutMode.live"_s);
    // The layout mode is stored as soon as it is clicked, while the completion flag waits for the
    // last step.
    EXPECT_EQ(app.stored()->preferences.layoutMode, LayoutMode::live);
    EXPECT_FALSE(app.stored()->preferences.onboardingCompleted);
    app.finishOperations();
    view.click(next);
    Gallery::capture(view, u"onboarding-permissions"_s);
    // Nothing is denied in this test, so reaching the permission step must not ask the system for
    // anything.
    EXPECT_TRUE(permissions.requests.isEmpty());

    view.press(Qt::Key_Return);
    EXPECT_TRUE(eventually([] { return !hasWindowWith(next); }));
    EXPECT_TRUE(app.stored()->preferences.onboardingCompleted);
    EXPECT_EQ(app.stored()->entries.size(), 3u) << "The two items and the clock";
    EXPECT_EQ(model().navigation().page(), SettingsPage::layout);
    EXPECT_TRUE(windows().isSettingsVisible() && isInTaskBar());
}

TEST_F(Onboarding, WaitsUntilEveryPermissionIsGranted)
{
    using enum Permission;
    permissions.denied = {accessibility, screenCapture, eventListening};
    start().showOnboarding();
    const ViewDriver view = windowWith(next);
    // Three clicks pass the welcome, features and layout mode steps. Arriving at the permission
    // step requests accessibility by itself, and only that one.
    for (int step = 0; step < 3; ++step)
        view.click(next);
    EXPECT_EQ(permissions.requests, QList{accessibility});
    EXPECT_EQ(hint(view), "Allow both Screen Recording and Accessibility to continue.");
    EXPECT_FALSE(view.has(u"onboarding.eventAccess"_s));
    Gallery::capture(view, u"onboarding-permissions-missing"_s);

    // Accessibility was requested on arrival, so its button now opens the system settings. Screen
    // recording was not, so its button makes the request first.
    view.click(u"onboarding.accessibility.action"_s);
    view.click(u"onboarding.screenRecording.action"_s);
    EXPECT_EQ(permissions.openedSettings, QList{accessibility});
    EXPECT_EQ(permissions.requests.last(), screenCapture);

    // Both required permissions are now granted and event listening alone is missing. The view
    // picks this up once the clock has moved on.
    permissions.denied = {eventListening};
    app.bar.clock.advance(1s);
    // Clicked twice because the settings are expected only after a request, as with accessibility
    // above.
    view.click(u"onboarding.eventAccess.action"_s);
    view.click(u"onboarding.eventAccess.action"_s);
    EXPECT_EQ(permissions.openedSettings.last(), eventListening);
    EXPECT_EQ(hint(view), "Allow all of the permissions above to continue.");
    Gallery::capture(view, u"onboarding-permissions-events"_s);
    // The key must not finish the assistant either while a permission is missing.
    view.press(Qt::Key_Return);
    EXPECT_FALSE(model().draft().preferences.onboardingCompleted);

    permissions.denied.clear();
    app.bar.clock.advance(1s);
    EXPECT_TRUE(view.property(next, "enabled").toBool());
}

TEST_F(Onboarding, AFailedSaveIsShownAndCanBeTriedAgain)
{
    const ViewDriver view = open();
    view.click(next);
    view.click(next);
    // A directory in the place of the configuration file makes every save fail until it is
    // removed.
    QFile::remove(app.configurationPath());
    ASSERT_TRUE(QDir().mkdir(app.configurationPath()));
    view.click(u"onboarding.layoutMode.live"_s);
    // A choice that could not be saved is not kept: the earlier mode is still the selected one.
    EXPECT_TRUE(view.property(u"onboarding.layoutMode.onDemand"_s, "selected").toBool());
    EXPECT_TRUE(view.has(u"onboarding.error"_s));
    Gallery::capture(view, u"onboarding-refused"_s);

    // Going on to the permission step clears the error. The click after it tries to store the
    // completion, which fails again and keeps the assistant open.
    view.click(next);
    EXPECT_FALSE(view.has(u"onboarding.error"_s));
    view.click(next);
    EXPECT_TRUE(view.has(u"onboarding.error"_s));
    EXPECT_FALSE(windows().isSettingsVisible());

    // Once the path is free, the same step succeeds without starting over.
    QDir().rmdir(app.configurationPath());
    view.press(Qt::Key_Return);
    EXPECT_TRUE(eventually([this] { return windows().isSettingsVisible(); }));
}

TEST_F(Onboarding, WarnsOfAnotherManagerUntilItQuits)
{
    const ViewDriver view = open();
    // A launch or a quit shows in the view only after a recheck and some time on the clock.
    const auto notice = [this] {
        model().discovery().recheckEnvironment();
        app.bar.clock.advance(1s);
    };
    app.bar.desktop.applications.launch(77, u"com.dwarvesv.minimalbar"_s, u"Tidy"_s);
    notice();
    EXPECT_TRUE(view.property(u"onboarding.conflicts"_s, "message").toString().startsWith(u"Tidy is running."));
    Gallery::capture(view, u"onboarding-conflict"_s);

    app.bar.desktop.applications.quit(77);
    notice();
    EXPECT_FALSE(view.has(u"onboarding.conflicts"_s));
}

TEST_F(Onboarding, AnOpenAssistantKeepsItsStepAndAnswersAReopen)
{
    const ViewDriver view = open();
    view.click(next);
    // Both calls meet an assistant that is already open on its second step. It has to stay there,
    // and the settings must not open beside it.
    windows().showPermissions();
    windows().reopen();
    EXPECT_EQ(title(view), "Manage the menu bar");
    EXPECT_FALSE(windows().isSettingsVisible());

    view.host().close();
    EXPECT_TRUE(eventually([this] { return !isInTaskBar(); }));
    // With onboarding marked as completed, a request for permissions opens the window directly at
    // that step instead of at the welcome.
    model().setPreference(u"onboardingCompleted", true);
    Q_EMIT model().windowRequests().permissionsRequested();
    EXPECT_EQ(title(windowWith(next)), "Grant permissions");
}

} // namespace
} // namespace Pellmora::Testing
