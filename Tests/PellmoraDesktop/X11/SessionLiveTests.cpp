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
    const MockService logind("org.freedesktop.login1", "logind");
    const QString path = "/org/freedesktop/login1/session/auto";
    logind.call("/org/freedesktop/login1", "org.freedesktop.DBus.Mock.AddSession", {"auto", "seat0", "1", "me", "false"});

    const LoginSession session(*x11);
    ASSERT_TRUE(eventually([&] { return !session.isActive(); }));
    logind.call(path, "org.freedesktop.DBus.Properties.Set", {"org.freedesktop.login1.Session", "Active", "<true>"});
    EXPECT_TRUE(eventually([&] { return session.isAvailable(); }));

    logind.call(path, "org.freedesktop.login1.Session.SetLockedHint", {"true"});
    EXPECT_TRUE(eventually([&] { return session.isLocked(); }));
    logind.emitSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager", "PrepareForSleep", "b", "[<true>]");
    EXPECT_TRUE(eventually([&] { return !session.machineAwake(); }));
}

TEST_F(X11Session, IsAvailableWithoutLogindAndFollowsTheScreenSavers)
{
    const MockService locker("org.gnome.ScreenSaver", "gnome_screensaver");
    EXPECT_TRUE(desktop.session.isAvailable());
    locker.call("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver.SetActive", {"true"});
    EXPECT_TRUE(eventually([&] { return desktop.session.isLocked(); }));

    runProgram("xset", {"s", "activate"});
    EXPECT_TRUE(eventually([&] { return !desktop.session.screensAwake(); }));
    runProgram("xset", {"s", "reset"});
    EXPECT_TRUE(eventually([&] { return desktop.session.screensAwake(); }));
}

TEST_F(X11Session, TheThemeFollowsThePortalElseGSettings)
{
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

    const MockService portal("org.freedesktop.portal.Desktop", sourcePath("Tests/PellmoraDesktop/X11/portal.py"));
    EXPECT_TRUE(becomesDark(true));
    portal.emitSignal("/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings", "SettingChanged", "ssv",
                      "[<'org.freedesktop.appearance'>, <'color-scheme'>, <uint32 2>]");
    EXPECT_TRUE(becomesDark(false));
}

TEST(SingleInstance, ASecondCopyAsksTheFirstToReopen)
{
    const auto claimAsSecondCopy = [] {
        return SingleInstance(QDBusConnection::connectToBus(QDBusConnection::SessionBus, "second"), "test.App").claim();
    };
    int reopened = 0;
    {
        SingleInstance first(QDBusConnection::sessionBus(), "test.App");
        QObject::connect(&first, &SingleInstance::reopenRequested, [&] { ++reopened; });
        ASSERT_EQ(first.claim(), SingleInstance::Claim::granted);
        EXPECT_EQ(await(onWorker(claimAsSecondCopy)), SingleInstance::Claim::handedOff);
        EXPECT_TRUE(eventually([&] { return reopened == 1; }));
    }
    EXPECT_EQ(claimAsSecondCopy(), SingleInstance::Claim::granted);
    EXPECT_EQ(SingleInstance(QDBusConnection("none"), "test.App").claim(), SingleInstance::Claim::failed);
}

} // namespace
} // namespace Pellmora::Testing
