/*
 * Checks how the program installs itself: the login item that starts it, the decision whether a
 * copy should move to the applications folder, the move itself and the relaunch afterwards. The
 * tests work on sample bundles in a temporary folder, and read the results back from real files,
 * the trash and a real process.
 */
#include <PellmoraDesktop/Applications/KeyFile.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Installation/ApplicationsFolder.h>
#include <PellmoraPlatform/Installation/MainAppLoginItem.h>
#include <Support/Desktop/FakeFacilities.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Platform/SampleBundle.h>

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

class Installation : public testing::Test {
protected:
    Installation() { Files::createFolders(QDir::homePath() + "/.local/share"); }

    static QStringList filesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Declared first because both paths below are built from it. It lies under the home folder,
    // whose trash one test counts.
    QTemporaryDir home{QDir::homePath() + "/user"};
    QString applications = home.filePath("Applications");
    // Quotes, a dollar sign, a backslash, backticks and spaces all mean something to a shell or in
    // an Exec line, so a path that is not quoted properly would not come back whole.
    Bundle download = writeSampleBundle(home.filePath("My \"$(files)\" \\ `x`/Pellmora"), "2.0");
};

TEST_F(Installation, TheLoginItemStartsThisCopyWhateverItsPath)
{
    FakeLauncher launcher;
    MainAppLoginItem item(launcher, download);
    EXPECT_EQ(item.status(), LoginItemStatus::disabled);
    item.setEnabled(true);
    EXPECT_EQ(await(item.readStatus()), LoginItemStatus::enabled);
    EXPECT_EQ(KeyFile(item.entryPath()).command("Exec"), QStringList{download.executablePath()});

    // An entry that is hidden but still there counts as waiting for approval, not as disabled.
    Files::writeAtomically(item.entryPath(), Files::read(item.entryPath()).value().append("Hidden=true\n"));
    EXPECT_EQ(item.status(), LoginItemStatus::requiresApproval);
    // The entry file is still there, but without its program the login item counts as disabled.
    QFile::remove(download.executablePath());
    EXPECT_EQ(item.status(), LoginItemStatus::disabled);

    item.setEnabled(false);
    // The second call finds no entry to remove and must do no harm.
    item.setEnabled(false);
    EXPECT_FALSE(QFile::exists(item.entryPath()));
}

TEST_F(Installation, OnlyALooseCopyNeedsTheMove)
{
    // The link itself lies outside the applications folder, but the bundle it leads to is inside.
    QFile::link(writeSampleBundle(applications + "/Pellmora").path, home.filePath("link"));
    for (const QString& settled :
         {applications + "/Pellmora", home.filePath("link"), home.filePath(".local"), u"/usr"_s})
        EXPECT_FALSE(ApplicationsFolder::needsMove(settled, home.path())) << settled.toStdString();
    // "Applications Old" begins with the name of the real folder, so comparing path prefixes as
    // plain text would wrongly settle it.
    for (const QString& loose : {download.path, home.filePath("Applications Old/Pellmora")})
        EXPECT_TRUE(ApplicationsFolder::needsMove(loose, home.path())) << loose.toStdString();
}

TEST_F(Installation, MovingTrashesTheOlderCopyAndTheOriginal)
{
    const Bundle older = writeSampleBundle(applications + "/Pellmora");
    EXPECT_EQ(ApplicationsFolder::move(download.path, applications), ApplicationsFolder::Moved(older.path, true));
    EXPECT_EQ(Bundle::at(older.path).shortVersion(), "2.0");
    EXPECT_TRUE(QFileInfo(older.executablePath()).isExecutable());
    EXPECT_EQ(filesIn(applications), QStringList{"Pellmora"});
    // The older copy and the download make two, which holds only if the trash was empty before.
    EXPECT_EQ(filesIn(QDir::homePath() + "/.local/share/Trash/files").size(), 2);
}

TEST_F(Installation, AFolderThatHoldsMoreThanPellmoraIsNeitherCopiedNorTrashed)
{
    const Bundle older = writeSampleBundle(applications + "/Pellmora");
    // The first stranger lies in the copy to be moved, the second in the copy to be replaced.
    // Either one must stop the move before anything changes.
    for (const QString& stranger : {download.path + "/bin/other", older.path + "/.pellmora notes"}) {
        Files::writeAtomically(stranger, "Mine");
        EXPECT_THROW(ApplicationsFolder::move(download.path, applications), Error);
        EXPECT_EQ(filesIn(applications), QStringList{"Pellmora"});
        EXPECT_EQ(Bundle::at(older.path), older);
        // Succeeds only if the file survived the refused move, and clears the way for the next
        // case.
        EXPECT_TRUE(QFile::remove(stranger));
    }
}

TEST_F(Installation, TheRelaunchWaitsForTheOldProcess)
{
    // Stands in for the running program; it would outlast the test unless terminated.
    ChildProcess old("sleep", {"1000"});
    ApplicationsFolder::relaunch(download.path, old.processID());
    const auto hasLaunched = [&] { return QFile::exists(download.path + "/../launched"); };
    EXPECT_FALSE(eventually(hasLaunched, 300ms));
    old.terminate();
    EXPECT_TRUE(eventually(hasLaunched));
}

} // namespace
} // namespace Pellmora::Testing
