/*
 * Drives ShelfFolderWatching against folders on disk and checks which files reach the history and
 * what the user is told. A wish passed to sync decides which folders are watched; a new file sets
 * an alarm on the manual clock, and once the test moves that clock the file is offered to the
 * history, whose answer ends as a notice or as the last error. Folders that can't be watched wait
 * for tick or retry. The fixture's callbacks read its members when called, so a test can change
 * them between calls. The last test goes through ShelfModel instead.
 */
#include <PellmoraShelf/Model/ShelfFolderWatching.h>
#include <PellmoraShelf/Model/ShelfModel.h>
#include <PellmoraShelf/Services/ShelfHistoryService.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Printers.h>
#include <Support/Shelf/ShelfModelRig.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using Wish = ShelfFolderWatching::Wish;

// Compared word for word with lastError, so both sentences match only while the fixture keeps the
// interface in English.
const QString downloadsFailure = u"Couldn't read the Downloads folder. Make sure it exists and Pellmora may read it."_s;
const QString screenshotsFailure =
    u"Couldn't read the folder where screenshots are saved. Make sure it exists and Pellmora may read it."_s;

/// Takes every file, or refuses with the sentence that the test sets.
class FakeHistory final : public ShelfHistoryService {
public:
    void configure(const ShelfHistoryConfiguration&) override {}
    Task<> start() override { co_return; }
    void stop() override {}
    Task<std::expected<ShelfHistoryRecord, QString>> addFile(QUrl file) override
    {
        // Checked before the name is recorded, so a refused file doesn't reach added. The refusal
        // holds for later files too, until the test resets it.
        if (refusal)
            co_return std::unexpected(*refusal);
        added.append(file.fileName());
        co_return ShelfHistoryRecord{};
    }
    void clearThumbnails() override {}

    QStringList added;
    std::optional<QString> refusal;
};

class FolderWatching : public testing::Test {
protected:
    FolderWatching()
    {
        QDir().mkpath(downloads);
        QDir().mkpath(pictures);
    }

    void write(const QString& path) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contents");
    }

    /// Writes the files, then lets the watchers see them and look again once they held still.
    void arrive(const QStringList& paths)
    {
        for (const QString& path : paths)
            write(path);
        // The report of a new file comes from outside the manual clock, at a moment the test can't
        // set. Advancing before an alarm is pending would fire nothing, and the file would then
        // wait for a second advance that doesn't come.
        ASSERT_TRUE(eventually([&] { return clock.pendingAlarms() > 0; }));
        clock.advance(1s);
        settle();
    }

    ScopedLanguage language{InterfaceLanguage::english};
    QTemporaryDir root;
    // Built from root, so root has to be declared first: members are initialised in the order of
    // their declaration.
    QString downloads = root.filePath(u"Downloads"_s);
    QString pictures = root.filePath(u"Pictures"_s);
    // Kept apart from pictures so that a test can point the watching elsewhere while the old
    // folder stays on disk.
    QString screenshotFolder = pictures;
    ManualClock clock;
    FakeHistory history;
    QStringList& added = history.added;
    std::optional<QString>& refusal = history.refusal;
    QStringList notices;
    std::optional<QString> lastError;
    // Declared last because it takes the clock and the history and its callbacks use the members
    // above: it is built after them and destroyed before them.
    ShelfFolderWatching watching{
        {.clock = clock, .history = history},
        {.downloadsFolder = [this] { return downloads; },
         .screenshotFolder = [this] { return screenshotFolder; },
         .postNotice = [this](const ShelfNotice& notice) { notices.append(notice.text); },
         .lastError = [this] { return lastError; },
         .setLastError = [this](std::optional<QString> text) { lastError = std::move(text); }}};
};

TEST_F(FolderWatching, BuildsAWatcherPerWishedFolderAndRebuildsOnlyWhenTheWishChanges)
{
    // With wanted off, the two folder flags count for nothing.
    watching.sync({.wanted = false, .downloads = true, .screenshots = true});
    EXPECT_EQ(watching.watchedFolders(), QStringList());

    watching.sync({.wanted = true, .screenshots = true});
    EXPECT_EQ(watching.watchedFolders(), QStringList{pictures});
    watching.sync({.wanted = true, .downloads = true, .screenshots = true});
    EXPECT_EQ(watching.watchedFolders(), (QStringList{downloads, pictures}));

    // A rebuild would take a file that is still settling for one that was there before.
    write(downloads + u"/early.txt"_s);
    ASSERT_TRUE(eventually([&] { return clock.pendingAlarms() > 0; }));
    // The same wish while early.txt still has its alarm pending. Had this call rebuilt the
    // watchers, added would stay empty below.
    watching.sync({.wanted = true, .downloads = true, .screenshots = true});
    clock.advance(1s);
    settle();
    EXPECT_EQ(added, QStringList{u"early.txt"_s});

    // The screenshot folder is read again at every sync, and a new one moves the watcher.
    QDir().mkpath(pictures + u"/Screenshots"_s);
    // The wish below equals the last one; only the path that the callback returns differs, and
    // that alone has to move the watcher.
    screenshotFolder = pictures + u"/Screenshots"_s;
    watching.sync({.wanted = true, .downloads = true, .screenshots = true});
    EXPECT_EQ(watching.watchedFolders(), (QStringList{downloads, screenshotFolder}));

    watching.stop();
    EXPECT_EQ(watching.watchedFolders(), QStringList());
}

TEST_F(FolderWatching, TakesAnyWholeDownloadButOnlyScreenshotNamesFromTheScreenshotFolder)
{
    watching.sync({.wanted = true, .downloads = true, .screenshots = true});
    // Three of the six are taken. The .part file is left out even in Downloads, holiday.png lacks
    // a screenshot's name, and the third screenshot's name begins with a dot.
    arrive({downloads + u"/Screenshot 1.png"_s, downloads + u"/notes.txt"_s, downloads + u"/film.mkv.part"_s,
            pictures + u"/Screenshot 2.png"_s, pictures + u"/holiday.png"_s, pictures + u"/.Screenshot 3.png"_s});
    // The files may be reported in any order, so the names are sorted before the comparison.
    // Capitals sort before small letters, which puts notes.txt last.
    added.sort();
    EXPECT_EQ(added, (QStringList{u"Screenshot 1.png"_s, u"Screenshot 2.png"_s, u"notes.txt"_s}));
    EXPECT_EQ(notices.size(), 3);
    EXPECT_TRUE(notices.contains(u"Added to tray: notes.txt"_s)) << qUtf8Printable(notices.join(u'|'));
    EXPECT_EQ(lastError, std::nullopt);
}

TEST_F(FolderWatching, AFileTheHistoryRefusesShowsItsReasonAndNoNotice)
{
    watching.sync({.wanted = true, .downloads = true});
    refusal = u"The disk is full."_s;
    arrive({downloads + u"/big.bin"_s});
    EXPECT_EQ(notices, QStringList());
    EXPECT_EQ(lastError, u"The disk is full."_s);

    // The watcher goes on.
    refusal.reset();
    arrive({downloads + u"/small.bin"_s});
    // Comparing the whole list also shows that big.bin wasn't offered again once the history
    // accepted files.
    EXPECT_EQ(added, QStringList{u"small.bin"_s});
}

TEST_F(FolderWatching, RetriesUnreadableFoldersEveryThirtiethTickAndClearsOnlyItsOwnError)
{
    QDir(downloads).removeRecursively();
    QDir(pictures).removeRecursively();
    watching.sync({.wanted = true, .downloads = true, .screenshots = true});
    EXPECT_EQ(watching.watchedFolders(), QStringList());
    EXPECT_EQ(watching.waitingFolders(), (QStringList{downloads, pictures}));
    // Both folders failed, but lastError holds a single sentence, and the one for the screenshots
    // is what remains.
    EXPECT_EQ(lastError, screenshotsFailure);

    QDir().mkpath(downloads);
    // Starting at 1, the loop makes one tick fewer than the interval, 29 for an interval of 30,
    // and nothing may be retried yet. The single tick after it completes the interval.
    for (int tick = 1; tick < ShelfFolderWatching::retryInterval; ++tick)
        watching.tick();
    EXPECT_EQ(watching.watchedFolders(), QStringList());
    watching.tick();
    EXPECT_EQ(watching.watchedFolders(), QStringList{downloads});
    // Downloads has recovered, but the sentence shown belongs to the other folder, which is still
    // missing, so it has to stay.
    EXPECT_EQ(lastError, screenshotsFailure);

    QDir().mkpath(pictures);
    // Looks at the waiting folders at once, without counting ticks.
    watching.retry();
    EXPECT_EQ(watching.waitingFolders(), QStringList());
    EXPECT_EQ(lastError, std::nullopt);

    // An error from elsewhere stays when a watcher starts late.
    QDir(downloads).removeRecursively();
    watching.stop();
    watching.sync({.wanted = true, .downloads = true});
    EXPECT_EQ(lastError, downloadsFailure);
    // Replaces the watching's own sentence. The retry below succeeds, yet may clear the error only
    // if it is still the one the watching set.
    lastError = u"Something else."_s;
    QDir().mkpath(downloads);
    watching.retry();
    EXPECT_EQ(watching.watchedFolders(), QStringList{downloads});
    EXPECT_EQ(lastError, u"Something else."_s);
}

TEST_F(FolderWatching, AFolderThatGoesWaitsForItsReturnLikeOneThatNeverStarted)
{
    watching.sync({.wanted = true, .downloads = true});
    ASSERT_TRUE(QDir(downloads).removeRecursively());
    // No sync or tick is called here: the running watcher itself has to find that its folder is
    // gone and move it to the waiting ones.
    EXPECT_TRUE(eventually([&] { return watching.waitingFolders() == QStringList{downloads}; }));
    EXPECT_EQ(watching.watchedFolders(), QStringList());
    EXPECT_EQ(lastError, downloadsFailure);

    QDir().mkpath(downloads);
    // Starting at 0, this loop makes a whole interval of ticks, so the retry falls within it.
    for (int tick = 0; tick < ShelfFolderWatching::retryInterval; ++tick)
        watching.tick();
    EXPECT_EQ(watching.watchedFolders(), QStringList{downloads});
    EXPECT_EQ(lastError, std::nullopt);
    arrive({downloads + u"/back.txt"_s});
    EXPECT_EQ(added, QStringList{u"back.txt"_s});
}

TEST(ShelfFolderWatching, TheModelWatchesTheUserDownloadsWhileItRunsWithTheTrayOn)
{
    ShelfModelRig rig;
    ShelfModel& model = rig.model();
    const QString downloads = QDir::homePath() + u"/Downloads"_s;
    // Made before the start so that the first attempt to watch succeeds and no retry is involved.
    QDir().mkpath(downloads);
    rig.start([](ShelfPreferences& preferences) { preferences.extras.autoTrayDownloads = true; });
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList{downloads});

    QFile file(downloads + u"/invoice.pdf"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();
    // The condition moves the clock on each try, because the test can't tell when the file is
    // noticed and its alarm set. A single advance could come too early.
    EXPECT_TRUE(eventually([&] {
        rig.clock.advance(1s);
        return !rig.history.added.empty();
    }));
    EXPECT_EQ(rig.history.added, QStringList{u"invoice.pdf"_s});
    EXPECT_TRUE(eventually([&] { return model.activities().current() == ShelfActivityKind::notice; }));

    ShelfPreferences noTray = model.preferences();
    // autoTrayDownloads stays on in this copy, so it is the tray's own switch that ends the
    // watching.
    noTray.tray.enabled = false;
    model.apply(noTray, true);
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList());
    model.apply(rig.preferences, true);
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList{downloads});
    model.stopServices();
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList());

    // A folder that appears later is taken up by the clock's retry, and its error goes with it.
    QDir(downloads).removeRecursively();
    // After stopServices, applying the preferences as running starts the watching again, this time
    // without its folder, which leaves an error.
    model.apply(rig.preferences, true);
    EXPECT_TRUE(model.lastError().has_value());
    QDir().mkpath(downloads);
    // The interval counts ticks. Taking it as seconds works because the model ticks once a second
    // on the rig's clock.
    rig.clock.advance(std::chrono::seconds(ShelfFolderWatching::retryInterval));
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList{downloads});
    EXPECT_EQ(model.lastError(), std::nullopt);

    // Asking to try file access again doesn't wait for the clock.
    model.stopServices();
    QDir(downloads).removeRecursively();
    model.apply(rig.preferences, true);
    QDir().mkpath(downloads);
    model.retry(ShelfCapability::fileAccess);
    EXPECT_EQ(model.folderWatching().watchedFolders(), QStringList{downloads});
    EXPECT_EQ(model.lastError(), std::nullopt);
}

} // namespace
} // namespace Pellmora
