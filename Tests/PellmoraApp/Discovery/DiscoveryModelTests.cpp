/*
 * Runs the discovery model against a made-up menu bar and checks what it publishes, shows and
 * reports. The bar holds a mail item and its own clock, so a plain read finds two items. read()
 * starts a scan and lets it settle, while tests that call scan() directly look at the model
 * halfway. The hooks of the model call functions kept in the fixture, which a test can replace at
 * any time. Retries and the age of a read follow the manual clock.
 */
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraFoundation/Files.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

struct DiscoveryModelTest : testing::Test {
    void read(ScanOptions options = {})
    {
        model.scan(options);
        settle();
    }

    // A missing or unreadable report gives an empty object, so the checks on it fail instead of
    // crashing.
    QJsonObject report() const
    {
        return QJsonDocument::fromJson(Files::read(folder.filePath(u"probe-report.json"_s)).value_or(QByteArray()))
            .object();
    }

    ScopedLanguage language{InterfaceLanguage::chinese};
    QTemporaryDir folder;
    MenuBarRig rig;
    StatusItem& mail = rig.add(u"org.example.mail"_s, u"mail"_s);
    // The functions below are declared before the model and reached through the fixture on each
    // call, so replacing one takes effect although the model already exists.
    std::function<DiscoveryModel::Items()> ownItems = [] { return DiscoveryModel::Items(); };
    std::function<void(const DiscoveryModel::Items&)> onObservation = [](const auto&) {};
    std::function<void()> onReread = [] {};
    std::function<bool()> canRefresh = [] { return true; };
    DiscoveryModel model{rig.facilities().accessibility,
                         rig.desktop.facilities(),
                         rig.clock,
                         folder.path(),
                         {.ownItems = [this] { return ownItems(); },
                          .onObservation = [this](const auto& items, bool, std::uint64_t) { onObservation(items); },
                          .onInvalidate = [] {},
                          .onReread = [this] { onReread(); },
                          .canRefresh = [this] { return canRefresh(); },
                          .beforeInspect = []() -> Task<> { co_return; }}};
};

TEST_F(DiscoveryModelTest, AFullReadEmptiesTheObservationFirstAndASoftOneDoesNot)
{
    QList<qsizetype> published;
    ownItems = [] { return DiscoveryModel::Items{{QUuid::createUuid()}}; };
    onObservation = [&](const auto& items) { published.append(items.size()); };
    read();
    read({.soft = true});
    model.scan();
    EXPECT_TRUE(model.fullReadInProgress());
    EXPECT_EQ(model.displayItems().size(), 3);
    read();
    // The first full read publishes 0 and then 3 items: mail, the clock and the program's own. The
    // soft one publishes only its 3. The last 0 and 3 belong to the scan started above, and the
    // read() during it does not empty the observation a second time. The items on display stay at
    // 3 throughout.
    EXPECT_EQ(published, (QList<qsizetype>{0, 3, 3, 0, 3}));
    EXPECT_EQ(model.status(), u"已观察到 3 个项目；2 个进程已检查，0 个查询未成功。"_s);
}

// An application that is merely slow must not lose its items on display. They are kept next to
// those that were read, until a read no longer makes allowance for missing answers or the
// permission is gone.
TEST_F(DiscoveryModelTest, KeepsShowingTheItemsOfAnApplicationThatDoesNotAnswer)
{
    read();
    // The snapshot holds one of the two items and lists the mail process as unanswered. So one
    // item counts as read, and two are displayed.
    DiscoverySnapshot snapshot{.accessibilityTrusted = true,
                               .items = {model.items().first()},
                               .incomplete = true,
                               .unanswered = {{mail.owner().processID}},
                               .answeredOnly = true};
    // The snapshot is captured by reference, so the changes made to it further down show in the
    // next read.
    model.testInspect = [&](const auto&, const auto&) { return snapshot; };
    read();
    EXPECT_TRUE(model.observationComplete());
    EXPECT_EQ(model.items().size(), 1);
    EXPECT_EQ(model.displayItems().size(), 2);

    // A read of the fixture alone says nothing about the rest of the bar, so it is not complete
    // and removes nothing from display.
    read({.fixtureOnly = true});
    EXPECT_FALSE(model.observationComplete());
    EXPECT_EQ(model.displayItems().size(), 2);

    snapshot.answeredOnly = false;
    read();
    EXPECT_EQ(model.displayItems().size(), 1);

    snapshot = {.permissionRevoked = true};
    read();
    EXPECT_TRUE(model.displayItems().isEmpty());
}

TEST_F(DiscoveryModelTest, AStoppedScanPublishesNothing)
{
    model.testBeforeInspect = [this] { return shielded(rig.clock.sleep(10ms)); };
    // A soft scan does not empty the observation at its start, so the revision can rise only if
    // the stopped scan still publishes a result.
    read({.soft = true});
    model.abandonScan();
    rig.clock.advance(10ms);
    EXPECT_EQ(model.observationRevision(), 0U);

    model.resumeAbandonedScan();
    settle();
    EXPECT_TRUE(model.busy());
    // The scan has been taken up again and is waiting. An invalidation now has to discard its
    // result as well, and the status gives the reason.
    model.invalidate(u"运行环境已变化"_s);
    rig.clock.advance(10ms);
    EXPECT_TRUE(model.items().isEmpty());
    EXPECT_EQ(model.status(), u"运行环境已变化，请重新读取。"_s);
}

TEST_F(DiscoveryModelTest, ReadsAgainAfterAnInvalidationAsSoonAsItMay)
{
    int rereads = 0;
    bool mayRead = false;
    onReread = [&] { ++rereads; };
    canRefresh = [&] { return mayRead; };
    model.setSessionAvailable(true);
    // Two invalidations while reading is not allowed have to end in a single read. It comes by
    // itself once it may, without a third.
    model.invalidate({});
    model.invalidate({});
    rig.clock.advance(5s);
    EXPECT_FALSE(model.lastCompletedAt());

    mayRead = true;
    rig.clock.advance(DiscoveryModel::rereadDelay);
    EXPECT_TRUE(model.lastCompletedAt());
    EXPECT_TRUE(model.observationComplete());
    EXPECT_EQ(rereads, 1);

    // Without a session, the invalidation still clears the time of the last read, but no retry is
    // scheduled.
    model.setSessionAvailable(false);
    model.invalidate({});
    rig.clock.advance(5s);
    EXPECT_FALSE(model.lastCompletedAt());
    EXPECT_EQ(rig.clock.pendingAlarms(), 1) << "only the bar's clock is left ticking";
}

TEST_F(DiscoveryModelTest, OnlyAStaleReadIsRepeatedAndOnlyAKnownPermissionCanChange)
{
    read();
    rig.desktop.permissions.denied = {Permission::eventPosting};
    model.refreshCapabilities();
    EXPECT_TRUE(model.eventAccessMissing());
    rig.clock.advance(30s);
    // The read is exactly 30 seconds old, which is not yet stale at a limit of 30 seconds but is
    // at 29.
    model.refreshIfStale(30s);
    EXPECT_FALSE(model.busy());
    model.refreshIfStale(29s);
    EXPECT_TRUE(model.busy());

    // The denial was recorded above, so the permission coming back counts as a change and asks for
    // a new read.
    rig.desktop.permissions.denied.clear();
    model.refreshCapabilities();
    EXPECT_EQ(model.status(), u"当前构建权限已变化，请重新读取。"_s);
}

TEST_F(DiscoveryModelTest, LeavesAReportOfTheLastReadOrSaysWhyNot)
{
    // Without its folder the report cannot be written. This must not spoil the read itself, which
    // still counts as complete.
    ASSERT_TRUE(QDir().rmdir(folder.path()));
    read();
    // The report is finished after the read has settled, so its outcome has to be waited for.
    ASSERT_TRUE(eventually([&] { return model.reportError().has_value(); }));
    EXPECT_TRUE(model.observationComplete());

    Files::createFolders(folder.path());
    read();
    ASSERT_TRUE(eventually([&] { return !model.reportError(); }));
    EXPECT_EQ(report().size(), 18) << "the event permissions are not known yet";
    EXPECT_EQ(report()[u"observedItems"].toInt(), 2);
    EXPECT_EQ(report()[u"timestamp"].toString(), u"2026-01-05T12:00:00Z"_s);
    EXPECT_TRUE(report()[u"failureReasons"].isObject());
}

} // namespace
} // namespace Pellmora::Testing
