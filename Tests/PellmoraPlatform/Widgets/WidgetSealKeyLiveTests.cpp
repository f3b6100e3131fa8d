#include <PellmoraPlatform/Widgets/WidgetSealKey.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(WidgetSealKeychain, MakesOneKeyAndNeverOverwritesWhatItCannotUse)
{
    WidgetSealKeychain keychain;
    EXPECT_THROW(await(keychain.key()), WidgetSealKeyError) << "No keyring runs yet";
    EXPECT_NO_THROW(await(keychain.remove()));

    const ChildProcess keyring(
        u"bash"_s, {u"-c"_s, u"exec gnome-keyring-daemon --foreground --unlock --components secrets <<<$SRANDOM"_s});
    runProgram(u"gdbus"_s, {u"wait"_s, u"--session"_s, u"org.freedesktop.secrets"_s});
    const QByteArray first = await(keychain.key());
    EXPECT_EQ(first.size(), 32);
    EXPECT_EQ(await(WidgetSealKeychain().key()), first);

    const QString item = u" service io.kestu.pellmora.widgets account seal"_s;
    runProgram(u"sh"_s, {u"-c"_s, u"printf short | secret-tool store --label damaged"_s + item});
    EXPECT_THROW(await(keychain.key()), WidgetSealKeyError);
    EXPECT_EQ(runProgram(u"sh"_s, {u"-c"_s, u"secret-tool lookup"_s + item}).trimmed(), u"short"_s);

    await(keychain.remove());
    await(keychain.remove());
    EXPECT_NE(await(keychain.key()), first);
}

} // namespace
} // namespace Pellmora
