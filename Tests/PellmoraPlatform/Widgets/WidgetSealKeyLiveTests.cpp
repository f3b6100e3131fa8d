/*
 * Checks against a real keyring daemon that WidgetSealKeychain makes a key once and then finds it
 * again, from another object and after the daemon restarts. Each test starts the daemon as a child
 * process and waits for its name on the session bus before asking for the key.
 */
#include <PellmoraPlatform/Widgets/WidgetSealKey.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>

#include <QDBusConnectionInterface>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

constexpr QLatin1StringView secrets{"org.freedesktop.secrets"};

TEST(WidgetSealKeychain, MakesOneKeyAndNeverOverwritesWhatItCannotUse)
{
    WidgetSealKeychain keychain;
    EXPECT_THROW(await(keychain.key()), WidgetSealKeyError) << "No keyring runs yet";
    // Removing tolerates a missing keyring, whereas asking for a key throws.
    EXPECT_NO_THROW(await(keychain.remove()));

    // The password may be random, as this daemon is started only once. Both the variable and the
    // here-string need bash.
    const ChildProcess keyring(
        u"bash"_s, {u"-c"_s, u"exec gnome-keyring-daemon --foreground --unlock --components secrets <<<$SRANDOM"_s});
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, secrets});
    const QByteArray first = await(keychain.key());
    EXPECT_EQ(first.size(), 32);
    EXPECT_EQ(await(WidgetSealKeychain().key()), first);

    const QString item = u" service io.kestu.pellmora.widgets account seal"_s;
    // Replaces the stored key with five bytes. The keychain must refuse them and leave the entry
    // as it is, which the lookup confirms.
    runProgram(u"sh"_s, {u"-c"_s, u"printf short | secret-tool store --label damaged"_s + item});
    EXPECT_THROW(await(keychain.key()), WidgetSealKeyError);
    EXPECT_EQ(runProgram(u"sh"_s, {u"-c"_s, u"secret-tool lookup"_s + item}).trimmed(), u"short"_s);

    await(keychain.remove());
    // The second removal finds nothing and must still succeed.
    await(keychain.remove());
    EXPECT_NE(await(keychain.key()), first);
}

TEST(WidgetSealKeychain, FindsItsKeyInAKeyringThatWasStartedAgain)
{
    // Both daemons keep their data here and are unlocked with the same word; otherwise the second
    // could not open what the first one stored.
    const QTemporaryDir home;
    const auto startKeyring = [&] {
        return std::make_unique<ChildProcess>(
            u"bash"_s,
            QStringList{u"-c"_s, u"exec gnome-keyring-daemon --foreground --unlock --components secrets <<<word"_s},
            ChildProcess::Environment{{u"XDG_DATA_HOME"_s, home.path()}});
    };
    const auto isRunning = [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(secrets); };

    auto keyring = startKeyring();
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, secrets});
    WidgetSealKeychain keychain;
    const QByteArray first = await(keychain.key());

    keyring->terminate();
    // The old name must be gone first, or the wait below could return at once because of the
    // daemon that is ending.
    ASSERT_TRUE(eventually([&] { return !isRunning(); }));
    keyring = startKeyring();
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, secrets});
    EXPECT_EQ(await(keychain.key()), first);
}

} // namespace
} // namespace Pellmora
