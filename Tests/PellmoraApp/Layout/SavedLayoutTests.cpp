/*
 * Checks how the saved layout keeps pace with the running menu bar: import at onboarding,
 * write-back after changes on the bar, bindings between saved entries and running items, edits,
 * and the history. Tests set up running items with run() and a configuration with store(), begin
 * with rig.start() and then compare stored() with live(). Reads of the bar drive much of this: a
 * write-back is requested first and carried out by a later read, so the order of request and read
 * matters throughout.
 */
#include <PellmoraApp/Binding/ItemBindings.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Layout/LayoutEditing.h>
#include <PellmoraApp/Layout/LayoutHistoryModel.h>
#include <PellmoraApp/Layout/LayoutWriteBack.h>
#include <PellmoraApp/Onboarding/FirstRun.h>
#include <PellmoraApp/Preview/InterfacePreview.h>
#include <PellmoraApp/Reveal/TemporaryShows.h>
#include <PellmoraFoundation/Files.h>
#include <Support/App/LayoutScene.h>

#include <QFile>

namespace Pellmora::Testing {
namespace {

struct SavedLayoutTest : LayoutScene {
    QUuid logicalID(QChar letter) const { return entry(letter).identity.logicalID; }
    QString status(QChar letter) const { return model().editor().identityStatus(entry(letter)); }
    // Follows the model's support folder, so a model must have been launched before this is
    // called.
    QString historyPath() const { return model().supportFolder() + u'/' + LayoutHistoryModel::fileName.toString(); }
};

TEST_F(SavedLayoutTest, OnboardingSavesTheRunningItemsOnceAndAsTheyStand)
{
    run(u"abc");
    rig.start();
    ASSERT_TRUE(model().firstRun().completeOnboarding());
    EXPECT_TRUE(rig.stored()->preferences.onboardingCompleted);
    EXPECT_EQ(stored(), u"||abc");
    // The status says that the item is associated for this run.
    EXPECT_EQ(status(u'b'), u"本次运行已关联");

    run(u"d");
    read();
    EXPECT_TRUE(model().firstRun().completeOnboarding());
    // Completing the onboarding again succeeds but does not import a second time, so d stays out.
    EXPECT_EQ(stored(), u"||abc");
}

TEST_F(SavedLayoutTest, AnOnboardingThatEndsBetweenTwoReadsImportsAfterTheNext)
{
    run(u"ab");
    rig.start();
    // Without a valid read there is nothing to import yet. The onboarding is saved with an empty
    // layout, and the next read fills it in.
    model().discovery().invalidate(u"运行环境已变化"_s);
    ASSERT_TRUE(model().firstRun().completeOnboarding());
    EXPECT_EQ(stored(), u"||");
    EXPECT_TRUE(rig.advanceUntil([&] { return stored() == u"||ab"; }, 5s));
}

TEST_F(SavedLayoutTest, OnboardingStillTellsOfAFailedImportAfterSaving)
{
    run(u"a");
    rig.start();
    model().bindings().suspend();
    // The result speaks for the saved onboarding and not for the import, whose failure is told
    // through the error message.
    EXPECT_TRUE(model().firstRun().completeOnboarding());
    EXPECT_EQ(stored(), u"||");
    EXPECT_NE(model().errorMessage(), std::nullopt);
}

TEST_F(SavedLayoutTest, AnOnboardingThatCannotBeSavedLeavesNothingBound)
{
    run(u"a");
    rig.start();
    // The file changes behind the running model, so its own save is refused. Neither bindings nor
    // draft entries may remain from the attempt.
    rig.store({.revision = 7});
    EXPECT_FALSE(model().firstRun().completeOnboarding());
    EXPECT_TRUE(model().bindings().displayBindings().isEmpty());
    EXPECT_TRUE(model().draft().entries.empty());
}

TEST_F(SavedLayoutTest, AWriteBackAdoptsNewItemsAndKeepsThoseThatDoNotRun)
{
    run(u"anb");
    store(u"|aX|b");
    rig.start();
    // The start has already arranged the saved a and b; n has no entry and is taken out of the
    // comparison.
    ASSERT_EQ(live().remove(u'n'), u"|a|b");
    model().writeBack().request();
    read();
    EXPECT_FALSE(model().writeBack().pendingIntentSync());
    // X is not running and so has no place on the bar. It keeps its place behind a, its saved
    // neighbour, and n is adopted wherever the bar has it.
    EXPECT_EQ(stored(), live().replace(u'a', u"aX"_s));
    EXPECT_EQ(model().bindings().currentBindings()->value(logicalID(u'n')), runtimeID(u'n'));
}

TEST_F(SavedLayoutTest, AWriteBackWaitsForATemporaryShowButLeavesOutAHeldOne)
{
    start(u"||ab");
    model().editor().move(logicalID(u'a'), ItemRegion::hidden);
    model().temporaryShows().add(runtimeID(u'a'), DropAnchors::HiddenBoundary{}, RelocationSide::left);
    model().writeBack().request();
    read();
    EXPECT_TRUE(model().writeBack().pendingIntentSync());

    // A held item no longer blocks the write-back, but its place on the bar is not saved either: a
    // keeps its hidden entry.
    model().temporaryShows().hold(runtimeID(u'a'));
    read();
    EXPECT_FALSE(model().writeBack().pendingIntentSync());
    EXPECT_EQ(stored(), u"|a|b");
}

TEST_F(SavedLayoutTest, AWriteBackIsLeftToAReadThatBeginsAfterIt)
{
    start(u"||ab");
    // A read under way may have seen the bar before the move that asks for the write-back.
    model().discovery().testBeforeInspect = [this]() -> Task<> { co_await rig.bar.clock.sleep(1s); };
    model().discovery().refreshIfStale(0s);
    ASSERT_TRUE(model().discovery().busy());
    model().writeBack().request();
    ASSERT_TRUE(rig.advanceUntil([&] { return !model().discovery().busy(); }, 5s));
    EXPECT_TRUE(model().writeBack().pendingIntentSync());

    // Without the delay the next read begins after the request, and that read may settle it.
    model().discovery().testBeforeInspect = nullptr;
    EXPECT_TRUE(rig.advanceUntil([&] { return !model().writeBack().pendingIntentSync(); }, 5s));
}

TEST_F(SavedLayoutTest, ABarThatNeverSettlesIsSavedWithoutTheItemsThatMove)
{
    start(u"||abc");
    model().editor().move(logicalID(u'a'), ItemRegion::hidden);
    model().editor().move(logicalID(u'b'), ItemRegion::hidden);
    auto items = model().discovery().items();
    // A shift of 6.5 counts as moving and one of 6 does not. So a keeps its saved hidden place,
    // while b is written back as visible, where the bar has it.
    std::ranges::find(items, runtimeID(u'a'), &DiscoveredItem::id)->frame->translate(-6.5, 0);
    std::ranges::find(items, runtimeID(u'b'), &DiscoveredItem::id)->frame->translate(6, 0);

    model().writeBack().request();
    // The request survives maximumDeferrals observations and is carried out by the one after them,
    // which is why the loop includes the limit.
    for (int pass = 0; pass <= LayoutWriteBack::maximumDeferrals; ++pass) {
        EXPECT_TRUE(model().writeBack().pendingIntentSync()) << pass;
        model().discovery().acceptObservation(items, true);
    }
    EXPECT_EQ(stored(), u"|a|bc");
}

TEST_F(SavedLayoutTest, AClearedBindingIsSkippedUntilTheUserChoosesFromACurrentRead)
{
    run(u"ab");
    store(u"||abX");
    ItemBindings& bindings = rig.start().bindings();
    EXPECT_EQ(status(u'a'), u"已验证身份匹配");
    EXPECT_EQ(status(u'X'), u"本次未观察到");
    // X is not running, and that alone does not count as skipped.
    EXPECT_EQ(bindings.sectionBinding().skipped, 0);

    bindings.clearBinding(logicalID(u'a'));
    EXPECT_EQ(bindings.sectionBinding().skipped, 1);
    EXPECT_EQ(bindings.sectionBinding().assignments.size(), 1);
    ASSERT_EQ(bindings.bindingCandidates(entry(u'a')).size(), 1);

    // The candidates were offered at this revision. The read that follows makes it old, so binding
    // with it is refused with a request to choose again.
    const auto offeredAt = model().discovery().observationRevision();
    read();
    bindings.bind(logicalID(u'a'), runtimeID(u'a'), offeredAt);
    EXPECT_EQ(model().errorMessage(), u"候选项目来自旧观察，请重新选择当前项目。"_s);
    EXPECT_EQ(status(u'a'), u"身份待确认");

    bindings.bind(logicalID(u'a'), runtimeID(u'a'), model().discovery().observationRevision());
    EXPECT_EQ(model().errorMessage(), std::nullopt);
    EXPECT_EQ(status(u'a'), u"本次运行已关联");
    EXPECT_EQ(stored(), u"||abX");

    model().discovery().invalidate({});
    // After an invalidation no binding counts as current, but the last known two remain for
    // display.
    EXPECT_EQ(bindings.currentBindings(), std::nullopt);
    EXPECT_EQ(bindings.displayBindings().size(), 2);
}

TEST_F(SavedLayoutTest, TheEditorMovesShiftsAndRemovesTheSelection)
{
    LayoutEditing& editor = start(u"a|b|cd").editor();
    EXPECT_FALSE(editor.canShift(1));
    // A moved entry becomes the selection. From a|b|cd, putting d before b gives a|db|c; d is now
    // first in its section, so it can be shifted right but not left.
    editor.move(logicalID(u'd'), ItemRegion::hidden, logicalID(u'b'));
    EXPECT_EQ(stored(), u"a|db|c");
    EXPECT_FALSE(editor.canShift(-1) || editor.canShift(0) || editor.canShift(PTRDIFF_MAX));
    editor.shiftSelection(1);
    EXPECT_EQ(stored(), u"a|bd|c");
    editor.removeSelection();
    EXPECT_EQ(editor.selectedID(), std::nullopt);
    // Reads as revision 4 with three layout intents, those of a, b and c.
    EXPECT_EQ(editor.configurationSummary(), u"修订 4 · 3 个布局意图");

    const auto visible = editor.boardTiles().value(ItemRegion::visible);
    ASSERT_GE(visible.size(), 2);
    EXPECT_EQ(visible[0].saved()->observed->id, runtimeID(u'c'));
    // A running item whose entry was removed still has a tile, now under its runtime id.
    EXPECT_EQ(visible[1].id(), runtimeID(u'd'));

    editor.setSelectedID(logicalID(u'a'));
    model().preview().setPreview(true);
    EXPECT_EQ(editor.selectedID(), std::nullopt);
    model().setScenario(PreviewScenario::empty);
    EXPECT_TRUE(editor.boardTiles().isEmpty());
}

TEST_F(SavedLayoutTest, ARestoredLayoutIsArrangedAndCanItselfBeUndoneAfterARestart)
{
    start(u"||ab").editor().move(logicalID(u'a'), ItemRegion::hidden);
    rig.start();
    ASSERT_EQ(live(), u"|a|b");

    model().writeBack().request();
    ASSERT_TRUE(model().editor().restore(model().layoutHistory().snapshots().at(0)));
    // Restoring drops the pending write-back, which would otherwise save the old places on the bar
    // over the restored layout.
    EXPECT_FALSE(model().writeBack().pendingIntentSync());
    rig.finishOperations();
    EXPECT_EQ(live(), u"||ab");
    EXPECT_EQ(stored(), u"||ab");
    // The layout that was replaced becomes the newest snapshot, which makes the restore itself
    // undoable.
    EXPECT_EQ(text(model().layoutHistory().snapshots().at(0).entries), u"|a|b");
}

TEST_F(SavedLayoutTest, ANewerHistoryIsLeftAloneAndADamagedOneStartsAgain)
{
    rig.launch();
    const QByteArray newer = R"({"version":2})";
    Files::writeAtomically(historyPath(), newer);
    rig.launch().layoutHistory().record(entries(u"||a"), true);
    // Neither recording nor clearing may write to a file of a newer version; its unchanged size
    // shows that.
    model().layoutHistory().clear();
    EXPECT_TRUE(model().layoutHistory().issue()->contains(u"更新版本"));
    EXPECT_EQ(QFile(historyPath()).size(), newer.size());

    Files::writeAtomically(historyPath(), "{");
    // A damaged file is set aside as a copy, and the message says so. The history can then be
    // recorded afresh and read after a relaunch.
    EXPECT_TRUE(rig.launch().layoutHistory().issue()->contains(u"已另存一份"));
    model().layoutHistory().record(entries(u"||a"), true);
    EXPECT_EQ(rig.launch().layoutHistory().snapshots().size(), 1U);
}

} // namespace
} // namespace Pellmora::Testing
