/*
 * Runs a folder watcher on a real temporary directory while its delays run on a manual clock. File
 * events therefore arrive in real time, but a settling scan happens only when a test advances the
 * clock. The watcher tests start it, change the folder, wait until an alarm is pending and then
 * advance; without that wait the clock could move before the event had set its alarm. Accepted
 * files collect in `reported`, and the loss of the folder is counted in `losses`. The last test
 * looks up the user's folders instead and needs no watcher.
 */
#include <PellmoraCore/Shelf/History/ShelfFolderRules.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Shelf/History/ShelfFolderWatcher.h>
#include <PellmoraPlatform/Shelf/History/ShelfFolders.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

class FolderWatcher : public testing::Test {
protected:
    // Written before any start(), so this file belongs to what the watcher finds at first and must
    // not be reported.
    FolderWatcher() { write(u"before.pdf"_s, "old"); }

    [[nodiscard]] QString path(const QString& name) const { return folder.filePath(name); }

    // A failed assertion leaves only this helper, not the calling test. WriteOnly replaces the
    // contents, Append adds to them, and the data is flushed when `file` goes out of scope.
    void write(const QString& name, const QByteArray& contents, QIODevice::OpenMode mode = QIODevice::WriteOnly) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(mode));
        file.write(contents);
    }

    /// Waits for the folder's events to reach the watcher, which then looks again after the settling delay.
    [[nodiscard]] bool rescanIsDue() const
    {
        return eventually([&] { return clock.pendingAlarms() > 0; });
    }

    // The watcher comes last because it is built from the folder and the clock and its callbacks
    // write to `reported` and `losses`. Members are destroyed in reverse, so it also goes first.
    QTemporaryDir folder;
    ManualClock clock;
    QStringList reported;
    int losses = 0;
    ShelfFolderWatcher watcher{
        {.folder = folder.path(), .settleDelay = 1s, .maximumEmptyScans = 3},
        clock,
        {.accepts = [](const QString& file) { return ShelfFolderRules::isCandidate(QFileInfo(file).fileName()); },
         .onFile = [this](const QString& file) { reported.append(file); },
         .onLost = [this] { ++losses; }}};
};

TEST_F(FolderWatcher, ReportsANewFileOnceItsSizeHoldsStill)
{
    ASSERT_TRUE(watcher.start());
    // Starting a watcher that already runs succeeds as well.
    EXPECT_TRUE(watcher.start());
    write(u"report.pdf"_s, "12345");
    ASSERT_TRUE(rescanIsDue());
    // It grows for longer than an empty file would be waited for.
    for (int scan = 0; scan < 4; ++scan) {
        // Each append comes before the advance, so the four scans see 8, 11, 14 and 17 bytes and
        // none matches the one before. The fifth scan finds 17 again and reports the file.
        write(u"report.pdf"_s, "678", QIODevice::Append);
        clock.advance(1s);
    }
    EXPECT_EQ(reported, QStringList());
    clock.advance(1s);
    EXPECT_EQ(reported, QStringList{path(u"report.pdf"_s)});
    EXPECT_EQ(clock.pendingAlarms(), 0);

    // A name that goes and comes back is new again; one present at the start never was.
    QFile::remove(path(u"report.pdf"_s));
    QFile::remove(path(u"before.pdf"_s));
    write(u"report.pdf"_s, "again");
    ASSERT_TRUE(rescanIsDue());
    clock.advance(1s);
    // Both entries are for report.pdf; removing before.pdf added none.
    EXPECT_EQ(reported.size(), 2);
}

TEST_F(FolderWatcher, TakesADownloadUnderItsFinalNameOnly)
{
    ASSERT_TRUE(watcher.start());
    write(u"movie.mkv.crdownload"_s, "data");
    // An alarm becomes pending even though `accepts` refuses the name, so it proves only that the
    // folder changed.
    ASSERT_TRUE(rescanIsDue());
    clock.advance(1s);
    EXPECT_EQ(reported, QStringList());

    // The rename makes a name the watcher has not seen, which needs one settling delay of its own.
    ASSERT_TRUE(QFile::rename(path(u"movie.mkv.crdownload"_s), path(u"movie.mkv"_s)));
    ASSERT_TRUE(rescanIsDue());
    clock.advance(1s);
    EXPECT_EQ(reported, QStringList{path(u"movie.mkv"_s)});
}

TEST_F(FolderWatcher, GivesUpOnEmptyFilesAndNeverTakesFoldersOrHugeFiles)
{
    ASSERT_TRUE(watcher.start());
    write(u"empty.txt"_s, {});
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Album"_s));
    write(u"huge.iso"_s, {});
    // Twice the limit, reached by resizing so that the test need not write the bytes.
    ASSERT_TRUE(QFile::resize(path(u"huge.iso"_s), 2 * ShelfFolderRules::maximumBytes));
    ASSERT_TRUE(rescanIsDue());
    // One scan more than the three allowed for an empty file. No alarm may remain afterwards, or
    // the watcher would go on polling for it.
    for (int scan = 0; scan < 4; ++scan)
        clock.advance(1s);
    EXPECT_EQ(reported, QStringList());
    EXPECT_EQ(clock.pendingAlarms(), 0);

    // A name that was given up is not taken when it fills later.
    write(u"empty.txt"_s, "late");
    // The report of this second file shows that the scan took place, so the silence about
    // empty.txt means something.
    write(u"other.txt"_s, "new");
    ASSERT_TRUE(rescanIsDue());
    clock.advance(1s);
    EXPECT_EQ(reported, QStringList{path(u"other.txt"_s)});
}

TEST_F(FolderWatcher, FailsToStartOnWhatIsNoFolderAndStopsReporting)
{
    ShelfFolderWatcher missing{
        {.folder = path(u"missing"_s)},
        clock,
        {.accepts = [](const QString&) { return true; }, .onFile = [](const QString&) {}, .onLost = [] {}}};
    EXPECT_FALSE(missing.start());
    ShelfFolderWatcher file{
        {.folder = path(u"before.pdf"_s)},
        clock,
        {.accepts = [](const QString&) { return true; }, .onFile = [](const QString&) {}, .onLost = [] {}}};
    EXPECT_FALSE(file.start());
    EXPECT_FALSE(file.isStarted());

    ASSERT_TRUE(watcher.start());
    write(u"late.txt"_s, "x");
    ASSERT_TRUE(rescanIsDue());
    watcher.stop();
    // Twice the settling delay, so a rescan that had survived stop() would have run.
    clock.advance(2s);
    EXPECT_EQ(reported, QStringList());

    // A folder that goes while a file in it settles stops the watcher, which can start again once it is back.
    ASSERT_TRUE(watcher.start());
    write(u"last.txt"_s, "x");
    ASSERT_TRUE(rescanIsDue());
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    // The clock stands still here, so the loss does not wait for the settling delay. The rescan
    // that was due must be dropped with it.
    EXPECT_TRUE(eventually([&] { return losses == 1; }));
    EXPECT_FALSE(watcher.isStarted());
    EXPECT_EQ(clock.pendingAlarms(), 0);
    clock.advance(2s);
    EXPECT_EQ(reported, QStringList());
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    EXPECT_TRUE(watcher.start());
}

TEST(ShelfFolders, FollowTheUserFolders)
{
    const QString home = QDir::homePath();
    QDir().mkpath(home + u"/.config"_s);
    Files::writeAtomically(home + u"/.config/user-dirs.dirs"_s,
                           "XDG_DOWNLOAD_DIR=\"$HOME/Fetched\"\nXDG_PICTURES_DIR=\"$HOME/Pics\"\n");
    QDir().mkpath(home + u"/Fetched"_s);
    QDir().mkpath(home + u"/Pics"_s);
    EXPECT_EQ(ShelfFolders::downloads(), home + u"/Fetched"_s);
    EXPECT_EQ(ShelfFolders::screenshots(), home + u"/Pics"_s);
    // Creating the subfolder changes the answer of the next call; until then the pictures folder
    // itself is used.
    QDir().mkpath(home + u"/Pics/Screenshots"_s);
    EXPECT_EQ(ShelfFolders::screenshots(), home + u"/Pics/Screenshots"_s);
}

} // namespace
} // namespace Pellmora
