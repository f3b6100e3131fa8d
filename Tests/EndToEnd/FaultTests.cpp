// What goes wrong around the real program: it is killed, its disk fills up, its session goes away.

#include <PellmoraFoundation/Files.h>
#include <Support/Foundation/Await.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/RealInput.h>
#include <Support/Platform/RunningPellmora.h>

#include <QDir>
#include <QRandomGenerator>

#include <linux/capability.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Pellmora {
namespace {

using namespace Testing;

int watch(const QString& path, std::uint32_t events)
{
    const int descriptor = inotify_init1(IN_CLOEXEC);
    EXPECT_GE(inotify_add_watch(descriptor, qPrintable(path), events), 0);
    return descriptor;
}

void awaitEvent(int descriptor)
{
    pollfd wanted{.fd = descriptor, .events = POLLIN};
    while (poll(&wanted, 1, 60'000) < 0 && errno == EINTR) {}
    EXPECT_EQ(wanted.revents, POLLIN);
}

/// Warnings are dropped, so that the server's address is all that it prints.
ChildProcess startServer(const QStringList& command)
{
    return ChildProcess(u"sh"_s, QStringList{u"-c"_s, uR"(exec "$@" 2>/dev/null)"_s, u"sh"_s} + command);
}

ChildProcess startOtherBus()
{
    return startServer(
        {u"dbus-daemon"_s, u"--config-file"_s, sourcePath(u"Scripts/PrivateDesktop/bus.conf"_s), u"--nofork"_s,
         u"--address=unix:path=%1/other-bus"_s.arg(qEnvironmentVariable("XDG_RUNTIME_DIR")), u"--print-address"_s});
}

/// Sample 0 is hidden and 1 is visible. One hotkey shows the hidden one, and another edits the configuration.
class Fault : public testing::Test, protected RunningPellmora {
protected:
    Fault()
    {
        addSample(0, ItemRegion::hidden);
        addSample(1, ItemRegion::visible);
        const auto modifiers = ShortcutModifiers::control | ShortcutModifiers::option;
        configuration.preferences.hotkeys = {
            {HotkeyAction::toggleHidden, {.keyCode = 40, .modifiers = modifiers, .displayKey = u"K"_s}},
            {HotkeyAction::toggleDividers, {.keyCode = 2, .modifiers = modifiers, .displayKey = u"D"_s}}};
    }

    static void edit() { RealInput::key(u"ctrl+alt+d"_s); }

    static Configuration edited(Configuration configuration, quint64 times = 1)
    {
        configuration.revision += times;
        configuration.preferences.menuBarIcon.showsDivider ^= times % 2 == 1;
        return configuration;
    }

    static QString folder() { return QFileInfo(configurationPath()).path(); }
    static QStringList temporaryFiles() { return QDir(folder()).entryList({u".*"_s}, QDir::Files | QDir::Hidden); }

    /// Kills the program a moment after a save has begun. An edit is ignored during an operation, so it may take
    /// several.
    void killDuringSave(std::chrono::microseconds delay)
    {
        // Other files are written in that folder too, but only a save reads the configuration first.
        const int opening = watch(configurationPath(), IN_OPEN);
        const std::jthread killer([&, victim = process().processID()] {
            awaitEvent(opening);
            const int creation = watch(folder(), IN_CREATE);
            awaitEvent(creation);
            std::this_thread::sleep_for(delay);
            kill(victim, SIGKILL);
            close(opening); // Closing takes milliseconds, so it comes last.
            close(creation);
        });
        while (!eventually([this] { return !process().isRunning(); }, 200ms))
            edit();
    }

    /// The program goes on, the file stays as it is, and after `repair` the next edit builds on that file.
    void expectEditsToFailUntil(const std::function<void()>& repair)
    {
        const auto before = Files::read(configurationPath());
        edit();
        RealInput::key(u"ctrl+alt+k"_s);
        EXPECT_TRUE(comesToShow({0, 1}));
        EXPECT_EQ(Files::read(configurationPath()), before);
        EXPECT_TRUE(eventually([] { return temporaryFiles().isEmpty(); }));

        repair();
        while (!eventually([&] { return stored() != configuration; }, 1s) && process().isRunning())
            edit();
        const Configuration after = stored();
        EXPECT_EQ(after, edited(configuration, after.revision - configuration.revision));
    }

    /// Starts the program on a server of its own, which prints its address, and kills that server under it.
    void expectToEndWith(ChildProcess& server, const QString& variable, const QString& prefix, const QString& complaint)
    {
        ASSERT_TRUE(server.waitForOutput(u"\n"_s));
        const QString defaults = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/io.kestu.pellmora.conf"_s;
        Files::remove(defaults);
        launch({{variable, prefix + server.output().trimmed()}});
        // It is up once it has stored the place of a boundary.
        ASSERT_TRUE(eventually([&] { return Files::read(defaults).value_or("").contains("=20000"); }, 60s));
        server.sendSignal(SIGTERM);
        EXPECT_EQ(process().waitForExit(), 1);
        EXPECT_THAT(process().output().trimmed().toStdString(), testing::EndsWith(complaint.toStdString()));
        EXPECT_EQ(stored(), configuration);

        forget();
        relaunch();
        EXPECT_TRUE(comesToShow({1}));
    }
};

/// With `--gtest_repeat=40` this makes 200 kills.
TEST_F(Fault, AKillDuringASaveLeavesTheOldConfigurationOrTheNew)
{
    launch();
    for (int round = 0; round < 5; ++round) {
        ASSERT_TRUE(comesToShow({1}));
        EXPECT_TRUE(eventually([] { return temporaryFiles().isEmpty(); }));

        // From microseconds to milliseconds, whatever the speed of the disk.
        const Configuration before = stored();
        killDuringSave(std::chrono::microseconds(QRandomGenerator::global()->bounded(8 << (round * 3))));
        const Configuration after = stored();
        EXPECT_EQ(after, edited(before, after.revision - before.revision));
        std::printf("Killed with the %s file in place and %d left over\n", after == before ? "old" : "new",
                    int(temporaryFiles().size()));

        ASSERT_TRUE(comesToShow({}));
        forget();
        relaunch();
    }
    EXPECT_TRUE(comesToShow({1}));
}

TEST_F(Fault, AFullDiskLosesNothing)
{
    // Filling a real disk takes privileges. A limit on the size of files fails the same writes, once its signal is
    // ignored.
    std::signal(SIGXFSZ, SIG_IGN);
    launch();
    ASSERT_TRUE(comesToShow({1}));

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    const rlimit tight{100, original.rlim_max};
    ASSERT_EQ(prlimit(process().processID(), RLIMIT_FSIZE, &tight, nullptr), 0);
    expectEditsToFailUntil([&] { prlimit(process().processID(), RLIMIT_FSIZE, &original, nullptr); });
}

TEST_F(Fault, AReadOnlyFolderLosesNothing)
{
    // Permissions mean nothing to root's programs unless they start without this capability.
    ASSERT_TRUE(geteuid() != 0 || prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE) == 0);
    launch();
    ASSERT_TRUE(comesToShow({1}));

    const auto original = QFile::permissions(folder());
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
    expectEditsToFailUntil([&] { QFile::setPermissions(folder(), original); });
}

TEST_F(Fault, LosingTheSessionBusEndsTheProgram)
{
    ChildProcess bus = startOtherBus();
    expectToEndWith(bus, u"DBUS_SESSION_BUS_ADDRESS"_s, {}, u"pellmora: lost the session bus"_s);
}

TEST_F(Fault, LosingTheSessionBusDuringTheLaunchIsNoCrash)
{
    ChildProcess bus = startOtherBus();
    ASSERT_TRUE(bus.waitForOutput(u"\n"_s));
    const QString address = bus.output().trimmed();
    launch({{u"DBUS_SESSION_BUS_ADDRESS"_s, address}});
    runProgram(u"gdbus"_s, {u"wait"_s, u"--address"_s, address, u"io.kestu.pellmora"_s});
    bus.sendSignal(SIGKILL);
    EXPECT_EQ(process().waitForExit(), 1) << qPrintable(process().output());
    forget();
}

TEST_F(Fault, LosingTheXServerEndsTheProgram)
{
    ChildProcess server = startServer(u"Xvfb -displayfd 1 -nolisten tcp -noreset -extension GLX"_s.split(u' '));
    expectToEndWith(server, u"DISPLAY"_s, u":"_s, u"pellmora: lost the X server"_s);
}

} // namespace
} // namespace Pellmora
