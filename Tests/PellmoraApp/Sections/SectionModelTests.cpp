/*
 * Sends commands to a SectionModel whose driver, clock and hooks are fakes, and checks which are
 * refused, dropped or overtaken and what is reported at the end. request() returns at once and the
 * work goes on in tasks, so the tests run the clock until the model is idle. The outcome is read
 * from the status text and from finishes, to which onFinished adds an entry.
 */
#include <PellmoraApp/Sections/SectionModel.h>
#include <Support/Core/FakeSectionDriver.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum SectionCommand;
using enum SectionVisibility;

struct SectionModelTest : testing::Test {
    void run(SectionCommand command)
    {
        model.request(command);
        clock.run(model.waitUntilIdle());
    }

    // The expected texts are Chinese, so the language is fixed, and set before the model is built.
    ScopedLanguage language{InterfaceLanguage::chinese};
    ManualClock clock;
    FakeSectionDriver driver;
    std::optional<QString> refusal;
    bool changeWaits = false;
    bool collapsesOnceAllShown = false;
    QList<std::optional<SectionVisibility>> finishes;
    SectionModel model{
        driver,
        {.isPrepared = [this] { return driver.prepared; }, .remove = [this] { driver.prepared = false; }},
        clock,
        {.unavailableReason = [this] { return refusal; },
         .willRun = [] {},
         .beforeRelease = []() -> Task<> { co_return; },
         .beforeChange = [this]() -> Task<> {
             if (changeWaits)
                 co_await clock.sleep(1s);
         },
         .onFinished =
             [this](std::optional<SectionVisibility> visibility) {
                 finishes.append(visibility);
                 if (collapsesOnceAllShown && visibility == allShown)
                     model.request(collapse);
             }}};
};

TEST_F(SectionModelTest, RefusesEverythingButShowingAll)
{
    model.request(collapse, u"Not now."_s);
    EXPECT_EQ(model.status(), u"Not now."_s);
    refusal = u"Moving."_s;
    // The hook's reason goes before the one passed in, and a pause goes before both. None of these
    // refusals counts as a finish.
    model.request(collapse, u"Not now."_s);
    EXPECT_EQ(model.status(), u"Moving."_s);
    model.setPaused(true);
    run(collapse);
    EXPECT_EQ(model.status(), u"实际整理已暂停；显示全部仍然可用。"_s);
    EXPECT_TRUE(finishes.isEmpty());

    run(showAll);
    EXPECT_EQ(model.status(), u"本应用没有需要释放的分区边界。"_s);
    model.setPreview(true);
    run(showAll);
    EXPECT_EQ(finishes.size(), 1);
}

TEST_F(SectionModelTest, ShowAllOvertakesARunningCommandWhereOthersAreDropped)
{
    model.request(collapse);
    // Lets collapse get under way, so that showHidden finds the model busy and is dropped.
    settle();
    model.request(showHidden);
    EXPECT_EQ(model.status(), u"正在设置分区边界…"_s);
    run(showAll);
    EXPECT_EQ(model.status(), u"已显示全部。"_s);
    EXPECT_THAT(finishes, testing::ElementsAre(allShown));
}

TEST_F(SectionModelTest, ACommandCancelledBeforeItsTurnChangesNothing)
{
    // Holds the command in beforeChange for a second, where the cancellation finds it before the
    // driver has been touched.
    changeWaits = true;
    model.request(collapse);
    clock.run(model.cancelAndWait());
    EXPECT_EQ(model.status(), u"已取消，未改变三分区。"_s);
    EXPECT_FALSE(driver.prepared);
    EXPECT_EQ(finishes.size(), 1);
}

TEST_F(SectionModelTest, ACommandMayBeRequestedFromTheEndOfAnother)
{
    // The collapse is asked for from within the report on another command, when the model must
    // already be ready to take it.
    collapsesOnceAllShown = true;
    EXPECT_TRUE(clock.run(model.prepareBoundaries()));
    clock.run(model.waitUntilIdle());
    EXPECT_EQ(model.visibility(), collapsed);
}

TEST_F(SectionModelTest, QuittingLearnsWhetherAnythingStaysHidden)
{
    run(collapse);
    // Preview must not keep quitting from showing everything; a stuck driver makes the answer
    // false and keeps the recovery pending.
    model.setPreview(true);
    driver.stuck = true;
    EXPECT_FALSE(clock.run(model.showAllForExit()));
    EXPECT_TRUE(model.hasPendingRecovery());
    EXPECT_EQ(model.status(), u"分区边界的宽度未能读回确认。显示全部尚未确认，请再次使用显示全部。"_s);

    driver.stuck = false;
    EXPECT_TRUE(clock.run(model.showAllForExit()));
    model.removeBoundaries();
    EXPECT_FALSE(model.active());
}

} // namespace
} // namespace Pellmora::Testing
