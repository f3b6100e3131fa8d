/*
 * Runs updates from the feed to the replaced bundle. A loopback server hands out a feed and packed
 * releases from a temporary site folder, and an UpdateController installs them over a sample
 * bundle in a temporary home. Scripted dialogs record what the user would be told, a manual clock
 * drives the timed work, and the version read back from disk shows what was installed.
 */
#include <PellmoraFoundation/Defaults.h>
#include <PellmoraFoundation/Files.h>
#include <PellmoraPlatform/Updates/UpdateController.h>
#include <PellmoraPlatform/Updates/UpdateInstaller.h>
#include <PellmoraPlatform/Updates/Updater.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/ManualClock.h>
#include <Support/Foundation/Paths.h>
#include <Support/Live/ChildProcess.h>
#include <Support/Platform/LoopbackServer.h>
#include <Support/Platform/SampleBundle.h>

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

// Answers an offer at once with `accepts`. Offers are kept by headline alone, while messages get
// their detail appended, so a test can look for a complaint in the last entry.
struct ScriptedDialogs final : UpdateDialogs {
    Task<bool> offer(QString headline, QString) override
    {
        said.append(headline);
        co_return accepts;
    }

    Task<> tell(QString headline, QString detail) override
    {
        said.append(headline + u' ' + detail);
        co_return;
    }

    bool accepts = true;
    QStringList said;
};

class Updates : public testing::Test {
protected:
    Updates()
    {
        // Each request reads its file anew, so a feed published in the middle of a test is served
        // without a restart. A file that can't be read becomes a 404.
        server.respond = [this](const LoopbackServer::Request& request) {
            const auto file = Files::read(site.path() + request.target);
            return LoopbackServer::Response{file ? 200 : 404, file.value_or("")};
        };
        updates.start();
    }

    QString makeKey(const QString& name) const
    {
        runProgram("openssl", {"genpkey", "-algorithm", "ed25519", "-out", site.filePath(name)});
        return site.filePath(name);
    }

    Bundle installedBundle() const
    {
        Bundle installed = writeSampleBundle(home.filePath("Pellmora"));
        installed.information[Updater::feedURLKey] = server.url("/feed.json").toString();
        installed.information[UpdateInstaller::publicKeyKey] = runProgram(script, {"--public-key", key}).trimmed();
        return installed;
    }

    /// Packs a release as the maker would, and gives its item of the feed.
    QString pack(const QString& version, const QString& signingKey) const
    {
        return runProgram(script, {signingKey, writeSampleBundle(site.filePath(version), version).path, site.path()});
    }

    void publish(const QString& item) const
    {
        // The malformed first item is part of each published feed, so these tests also need the
        // reader to pass over it and still find the good one.
        Files::writeAtomically(site.filePath("feed.json"), uR"({"items": [{"bad": 1}, %1]})"_s.arg(item).toUtf8());
    }

    void finishCheck()
    {
        // A running check makes canCheckForUpdates() false, so its return to true marks the end of
        // the check.
        EXPECT_TRUE(eventually([&] { return updates.canCheckForUpdates(); }));
    }

    QString versionOnDisk() const { return Bundle::at(bundle.path).shortVersion().value_or(""); }
    // The first two entries are "." and "..", which this filter includes. Hidden files are listed
    // too, so that leftovers of an installation show up.
    QStringList filesAtHome() const { return QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden).mid(2); }

    ScopedLanguage english{InterfaceLanguage::english};
    // The order of these members matters: `key` is written into `site`, `bundle` needs `home`,
    // `server`, `script` and `key`, and `updates` is built from the bundle.
    QTemporaryDir home, site;
    LoopbackServer server;
    QString script = sourcePath("Scripts/pack-update");
    QString key = makeKey("key.pem");
    Bundle bundle = installedBundle();
    ManualClock clock;
    MemoryDefaults defaults;
    // Owned by `updates` through the unique_ptr below; this pointer is for looking in and is valid
    // as long as the controller keeps its dialogs.
    ScriptedDialogs* dialogs = new ScriptedDialogs;
    bool busy = false;
    int relaunches = 0;
    UpdateController updates{clock,
                             defaults,
                             {.isBusy = [this] { return busy; }, .relaunch = [this] { ++relaunches; }},
                             bundle,
                             std::unique_ptr<UpdateDialogs>(dialogs)};
};

TEST(UpdateFeed, OffersTheNewestItemOfTheAllowedChannels)
{
    const UpdateFeed feed{{{.version = "1.9"},
                           {.version = "1.10"},
                           {.version = "2.0-beta10", .channel = "beta"},
                           {.version = "2.0-beta9", .channel = "beta"},
                           {.version = "3.0", .channel = "nightly"}}};
    // Parts are compared as numbers, so 1.10 beats 1.9 and beta10 beats beta9. The nightly item is
    // left out because neither call allows its channel.
    EXPECT_EQ(feed.newest("1.0", {}).value().version, "1.10");
    EXPECT_EQ(feed.newest("1.0", {"beta"}).value().version, "2.0-beta10");
    // 1.10.0 equals 1.10, and the finished 2.0 is newer than its own betas, so there is nothing to
    // offer.
    EXPECT_FALSE(feed.newest("1.10.0", {}));
    EXPECT_FALSE(feed.newest("2.0", {"beta"}));
}

TEST_F(Updates, AreUnavailableWithoutAKey)
{
    bundle.information.remove(UpdateInstaller::publicKeyKey);
    UpdateController unconfigured(clock, defaults, {.isBusy = [] { return false; }, .relaunch = [] {}}, bundle);
    unconfigured.start();
    unconfigured.checkForUpdates();
    EXPECT_FALSE(unconfigured.isAvailable() || unconfigured.canCheckForUpdates() || unconfigured.automaticallyChecks());
}

TEST_F(Updates, ASignedReleaseIsInstalledAndTheRelaunchWaitsForIdleness)
{
    busy = true;
    publish(pack("1.1", key));
    updates.checkForUpdates();
    // Waits for the new version and for a home without leftovers, since the version alone could
    // appear before the cleaning up is done.
    ASSERT_TRUE(eventually([&] { return versionOnDisk() == "1.1" && filesAtHome() == QStringList{"Pellmora"}; }));
    clock.advance(20s);
    EXPECT_EQ(relaunches, 0);

    busy = false;
    // Each poll moves the clock by 5 s, so the controller gets its chance to notice the idleness.
    // The two days after that must bring neither a second relaunch nor a second offer.
    EXPECT_TRUE(eventually([&] { return clock.advance(5s), relaunches > 0; }));
    clock.advance(48h);
    EXPECT_EQ(relaunches, 1);
    EXPECT_EQ(dialogs->said, QStringList{"Pellmora 1.1 is available."});
}

TEST_F(Updates, ABadReleaseChangesNothing)
{
    // Each release is newer than 1.0 as announced and spoiled in one way: a foreign key, a 0.9
    // archive announced as 1.2, a file name that the server lacks, and a plain HTTP address
    // outside this machine.
    const std::pair<QString, QString> cases[] = {
        {pack("1.1", makeKey("other.pem")), "signature is wrong"},
        {pack("0.9", key).replace("\"0.9\"", "\"1.2\""), "not the announced version"},
        {pack("1.3", key).replace("pellmora-", "missing-"), "status 404"},
        {pack("1.4", key).replace("pellmora-", "http://example.com/"), "must use HTTPS"},
    };
    for (const auto& [item, complaint] : cases) {
        publish(item);
        updates.checkForUpdates();
        finishCheck();
        EXPECT_THAT(dialogs->said.last().toStdString(), testing::HasSubstr(complaint.toStdString()));
        EXPECT_EQ(versionOnDisk(), "1.0");
        EXPECT_EQ(filesAtHome(), QStringList{"Pellmora"});
    }
    EXPECT_EQ(relaunches, 0);
}

TEST_F(Updates, NeverReplaceAFolderThatHoldsOtherThings)
{
    // A file that doesn't belong to the bundle makes the installer refuse, as replacing the folder
    // would delete it.
    Files::writeAtomically(bundle.path + "/notes.txt", "Mine");
    publish(pack("1.1", key));
    updates.checkForUpdates();
    finishCheck();
    EXPECT_TRUE(dialogs->said.last().contains("can't update itself"));
    EXPECT_EQ(versionOnDisk(), "1.0");
}

TEST_F(Updates, AutomaticChecksAreDailyAndQuietAndTheBetaSwitchBringsOneForward)
{
    dialogs->accepts = false;
    publish(pack("1.1", key).replace('{', R"({"channel": "beta", )"));
    // The first automatic check comes within 30 s, and the next 23 h bring no other. The beta item
    // isn't allowed yet, and a check that finds nothing stays silent.
    clock.advance(30s);
    finishCheck();
    clock.advance(23h);
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(dialogs->said.isEmpty());

    // The switch causes a check within 30 s instead of after the rest of the day. The offer is
    // declined, so the version stays 1.0.
    updates.setReceivesBeta(true);
    clock.advance(30s);
    finishCheck();
    EXPECT_EQ(dialogs->said, QStringList{"Pellmora 1.1 is available."});
    EXPECT_EQ(versionOnDisk(), "1.0");

    clock.advance(24h);
    finishCheck();
    // One request each for the first check, the beta switch and the next day. Declined offers
    // fetch no archive, so the feed accounts for all three.
    EXPECT_EQ(server.requests().size(), 3);
    updates.setAutomaticallyChecks(false);
    settle();
    EXPECT_EQ(clock.pendingAlarms(), 0);
}

} // namespace
} // namespace Pellmora::Testing
