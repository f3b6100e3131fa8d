/*
 * Checks how a running process is tied to an installed application. A command line is reduced to a
 * program name, the name or window class is matched with a desktop entry, and a process with no
 * entry is described by what the system tells. Desktop entries are read from real files in a
 * temporary folder, while the list of running applications is a fake driven by hand.
 */
#include <PellmoraDesktop/Applications/DesktopEntries.h>
#include <PellmoraDesktop/Applications/ProcessIdentity.h>
#include <PellmoraFoundation/Files.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/Printers.h>
#include <Support/Live/ChildProcess.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

TEST(ProcessIdentity, NamesTheScriptUnderAnInterpreter)
{
    // An interpreter is replaced by what it runs. Options that take a value must be skipped with
    // it, or "ignore" and "lib" would pass for scripts. After -c comes code and not a file, so sh
    // keeps its own name. Shotgun only begins like sh, and env with nothing to run has no name.
    const std::pair<QString, QString> cases[] = {
        {"/usr/bin/notes --tray", "notes"},
        {"/usr/bin/python3.11 -u -W ignore /opt/x/applet.py --tray", "applet.py"},
        {"python3 -m applet", "applet"},
        {"env A=b/c java -cp lib -jar /opt/sync.jar", "sync.jar"},
        {"sh -c a/b", "sh"},
        {"/usr/bin/shotgun file", "shotgun"},
        {"env", ""},
    };
    for (const auto& [command, name] : cases)
        EXPECT_EQ(ProcessIdentity::programName(command.split(u' ')), name);
}

TEST(ProcessIdentity, PrefersTheProgramsPlainestEntryToTheWindowClass)
{
    const QList<InstalledApplication> entries{
        {.bundleIdentifier = "a.handler", .command = {"notes"}, .isListed = false},
        {.bundleIdentifier = "a.shortcut", .command = {"notes", "--new"}},
        {.bundleIdentifier = "org.x.Notes", .command = {"/usr/bin/notes"}},
        {.bundleIdentifier = "org.x.Shell", .command = {"python3"}},
        {.bundleIdentifier = "org.x.Web", .command = {"web"}, .windowClass = "Browser"},
    };
    const auto identifier = [&](const QString& program, const QStringList& classes) {
        return ProcessIdentity::matchingEntry(entries, program, classes)
            .value_or(InstalledApplication{})
            .bundleIdentifier;
    };
    // Three entries run notes, but one is unlisted and one adds an argument, so the plain one
    // wins, even over the window class that points to Web.
    EXPECT_EQ(identifier("notes", {"Browser"}), "org.x.Notes");
    // No entry runs web-bin, so the window class decides, compared without case.
    EXPECT_EQ(identifier("web-bin", {"browser"}), "org.x.Web");
    // An interpreter says nothing about which program it runs, so it doesn't match the entry that
    // starts it.
    EXPECT_EQ(identifier("python3", {}), "");
    EXPECT_EQ(identifier("", {}), "");
}

TEST(ProcessIdentity, DescribesALiveProcessAndSurvivesADeadOne)
{
    const FakeInstalledApplications none;
    ChildProcess child("sleep", {"1000"});
    const auto live = ProcessIdentity::describe(child.processID(), {}, none);
    EXPECT_EQ(live.bundleIdentifier, "sleep");
    // An hour of tolerance catches a wrong unit or epoch without depending on exact timing.
    EXPECT_LT(std::abs(live.launchDate.secsTo(QDateTime::currentDateTime())), 3600);
    EXPECT_FALSE(live.launchToken.startsWith("pid:"));

    // The largest 32-bit number lies above Linux's limit for process IDs, so no process can have
    // it.
    const auto dead = ProcessIdentity::describe(INT32_MAX, {}, none);
    EXPECT_EQ(dead.launchToken, "pid:2147483647");
    EXPECT_FALSE(dead.bundleIdentifier.isEmpty());
}

TEST(DesktopEntries, TheUsersEntriesOverrideAndHideTheSystems)
{
    const QTemporaryDir root;
    // The folders have to be set before DesktopEntries is made below, or it could look at the
    // entries of the machine.
    qputenv("XDG_DATA_HOME", root.filePath("user").toUtf8());
    qputenv("XDG_DATA_DIRS", root.filePath("system").toUtf8());
    const auto write = [&](const QString& owner, const QString& name, const QByteArray& lines) {
        const QFileInfo file(root.filePath(owner + "/applications/" + name + ".desktop"));
        Files::createFolders(file.path());
        Files::writeAtomically(file.filePath(), QByteArray("[Desktop Entry]\nType=Application\n" + lines));
    };
    write("system", "gone", "Exec=gone");
    // The quoted path stays one argument in spite of its space, %% becomes a single percent sign,
    // and %U disappears as there are no files to pass. The subfolder becomes part of the
    // identifier, giving suite-notes.
    write("system", "suite/notes", "Name=Notes\nExec=\"/opt/my notes/run\" --zoom 50%% %U");
    write("system", "broken", "\xff not a key");

    const DesktopEntries entries;
    EXPECT_EQ(entries.all().size(), 2);
    EXPECT_EQ(entries.find("suite-notes").value().command, QStringList({"/opt/my notes/run", "--zoom", "50%"}));

    // This is written after entries was made, so the lookup must notice new files as well as let
    // the user's entry mask the system's.
    write("user", "gone", "Hidden=true");
    EXPECT_FALSE(entries.find("gone"));
}

TEST(RunningApplications, ListsAProgramWhileItHasAWindowOrAnItem)
{
    FakeRunningApplications applications;
    int terminations = 0;
    QObject::connect(&applications, &RunningApplications::terminated, [&] { ++terminations; });
    applications.launch(10, "editor");
    applications.launch(20, "chat");
    applications.announce(20);
    applications.setFrontmost(10);
    applications.setFrontmost(20);
    EXPECT_EQ(applications.menuBarOwner().value().processID, 20);

    // The item announced earlier keeps the program listed without its windows, now as an
    // accessory, and the menu bar goes back to the editor.
    applications.quit(20);
    EXPECT_EQ(applications.find(20).value().activationPolicy, ActivationPolicy::accessory);
    EXPECT_EQ(applications.menuBarOwner().value().processID, 10);

    applications.withdraw(20);
    // Withdrawing twice must not report the end twice.
    applications.withdraw(20);
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(applications.frontmost());
}

} // namespace
} // namespace Pellmora::Testing
