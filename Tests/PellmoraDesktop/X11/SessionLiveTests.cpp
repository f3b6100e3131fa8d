/*
 * Checks that session state, theme and the single-instance claim follow the D-Bus services and
 * desktop settings behind them. Mock services stand in for logind, the screen saver and the
 * settings portal; a test changes one of them and then polls until the object under test agrees.
 * The changes arrive asynchronously, so most checks wait instead of reading once. The last test
 * needs no desktop fixture and plays two copies of one application over two bus connections.
 */
#include <PellmoraDesktop/Session/LoginSession.h>
#include <PellmoraDesktop/Session/SingleInstance.h>
#include <PellmoraDesktop/Theme/DesktopTheme.h>
#include <PellmoraFoundation/Tasks/Worker.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/LiveFacilities.h>
#include <Support/Live/MockService.h>

namespace Pellmora::Testing {
namespace {

using X11Session = LiveFacilities;

TEST_F(X11Session, FollowsLogind)
{
    const MockService logind("logind", "org.freedesktop.login1", "/org/freedesktop/login1");
    const QString path = logind.call("AddSession", {"auto", "seat0", 1U, "me", false});

    const LoginSession session(*x11);
    // Waiting for the inactive state first shows that the mock has been read, so that the change
    // to active below is a real one.
    ASSERT_TRUE(eventually([&] { return !session.isActive(); }));
    logind.set(path, "org.freedesktop.login1.Session", "Active", true);
    EXPECT_TRUE(eventually([&] { return session.isAvailable(); }));

    logind.send(path, "org.freedesktop.login1.Session", "SetLockedHint", {true});
    EXPECT_TRUE(eventually([&] { return session.isLocked(); }));
    logind.send(path, "org.freedesktop.login1.Session", "SetLockedHint", {false});
    EXPECT_TRUE(eventually([&] { return !session.isLocked(); }));

    // A request to lock counts until the session is unlocked, whether or not a locker answers it.
    const auto emit = [&](const char* signal) {
        logind.send(path, "org.freedesktop.DBus.Mock", "EmitSignal",
                    {"org.freedesktop.login1.Session", signal, "", QVariantList{}});
    };
    emit("Lock");
    EXPECT_TRUE(eventually([&] { return session.isLocked(); }));
    emit("Unlock");
    EXPECT_TRUE(eventually([&] { return !session.isLocked(); }));
    emit("Lock");
    EXPECT_TRUE(eventually([&] { return session.isLocked(); }));
    // No Unlock signal comes this time. The hint going to true and back to false has to end the
    // lock that the request began.
    logind.send(path, "org.freedesktop.login1.Session", "SetLockedHint", {true});
    logind.send(path, "org.freedesktop.login1.Session", "SetLockedHint", {false});
    EXPECT_TRUE(eventually([&] { return !session.isLocked(); }));
    // This signal comes from logind's manager and not from the session, so it is emitted without
    // the session's path. Its argument is true before sleep.
    logind.call("EmitSignal", {"", "PrepareForSleep", "b", QVariantList{true}});
    EXPECT_TRUE(eventually([&] { return !session.machineAwake(); }));
}

TEST_F(X11Session, IsAvailableWithoutLogindAndFollowsTheScreenSavers)
{
    const MockService locker("gnome_screensaver", "org.gnome.ScreenSaver", "/org/gnome/ScreenSaver");
    // No logind mock runs here, and the session must count as available at once, without waiting.
    EXPECT_TRUE(desktop.session.isAvailable());
    locker.send("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", "SetActive", {true});
    EXPECT_TRUE(eventually([&] { return desktop.session.isLocked(); }));

    // This drives the X server's own screen saver, a different source from the locker on the bus:
    // it changes `screensAwake()`, while the locker changes `isLocked()`.
    runProgram("xset", {"s", "activate"});
    EXPECT_TRUE(eventually([&] { return !desktop.session.screensAwake(); }));
    runProgram("xset", {"s", "reset"});
    EXPECT_TRUE(eventually([&] { return desktop.session.screensAwake(); }));
}

TEST_F(X11Session, TheThemeFollowsThePortalElseGSettings)
{
    // Succeeds at once if the theme already matches, so after the first call each one below asks
    // for the opposite of the one before. Otherwise it would prove nothing.
    const auto becomesDark = [&](bool dark) { return eventually([&] { return desktop.theme.isDark() == dark; }); };
    const auto set = [](const QString& key, const QString& value) {
        runProgram("gsettings", {"set", "org.gnome.desktop.interface", key, value});
    };
    set("color-scheme", "prefer-dark");
    EXPECT_TRUE(becomesDark(true));
    set("color-scheme", "default");
    EXPECT_TRUE(becomesDark(false));
    set("enable-animations", "false");
    EXPECT_TRUE(eventually([&] { return desktop.theme.reducesMotion(); }));

    // GSettings still says "default", so the dark theme seen next must come from the portal, which
    // takes precedence once it appears.
    const MockService portal(sourcePath("Tests/PellmoraDesktop/X11/portal.py"), "org.freedesktop.portal.Desktop",
                             "/org/freedesktop/portal/desktop");
    EXPECT_TRUE(becomesDark(true));
    // The arguments are namespace, key and new value. The theme has to react to the signal itself,
    // as GSettings does not change here.
    portal.call("EmitSignal",
                {"", "SettingChanged", "ssv", QVariantList{"org.freedesktop.appearance", "color-scheme", 2U}});
    EXPECT_TRUE(becomesDark(false));
}

TEST(SingleInstance, ASecondCopyAsksTheFirstToReopen)
{
    // The second copy uses a bus connection of its own, because on a shared one the bus would see
    // a single client and no rival claim.
    const auto claimAsSecondCopy = [] {
        return SingleInstance(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second"), "test.App").claim();
    };
    // Declared outside the block so that it outlives `first`, whose signal handler writes to it.
    int reopened = 0;
    {
        SingleInstance first(QDBusConnection::sessionBus(), "test.App");
        QObject::connect(&first, &SingleInstance::reopenRequested, [&] { ++reopened; });
        ASSERT_EQ(first.claim(), SingleInstance::Claim::granted);
        // Claiming on a worker leaves this thread free to turn its event loop, where `first` lives
        // and receives the request to reopen.
        EXPECT_EQ(await(onWorker(claimAsSecondCopy)), SingleInstance::Claim::handedOff);
        EXPECT_TRUE(eventually([&] { return reopened == 1; }));
    }
    // `first` has gone with its block and given up the name, so the same claim that was handed off
    // before is now granted.
    EXPECT_EQ(claimAsSecondCopy(), SingleInstance::Claim::granted);
    // No connection called "none" was ever opened, so the claim cannot reach a bus. That must be
    // told apart from finding another copy.
    EXPECT_EQ(SingleInstance(QDBusConnection("none"), "test.App").claim(), SingleInstance::Claim::failed);
}

} // namespace
} // namespace Pellmora::Testing
