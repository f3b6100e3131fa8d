/*
 * Drives the layout model on a manual clock against a fake driver whose bar is a text: in [|ABC
 * the marks are the two section boundaries and the letters the items. A move passes start(), then
 * makeWay, then the driver, after which onFinished and at last onIdle are called; heard notes
 * those calls in order. Waits end when a test runs or advances the clock, so cancels and pauses
 * can be placed between two steps.
 */
#include <PellmoraApp/Layout/LayoutModel.h>
#include <Support/Core/FakeLayoutDriver.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/ManualClock.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using namespace LayoutOperations;
using Call = FakeLayoutDriver::Call;
using Outcome = LayoutOutcome;

const Relocate hideA{{{BarText::id(u'A')}, LayoutAnchor::hiddenBoundary(), RelocationSide::left}};

struct LayoutModelTest : testing::Test {
    Task<> hearFinished(bool relocation)
    {
        heard.append(relocation ? u"relocated"_s : u"arranged"_s);
        // The sleep holds an operation in its last step for 10 ms, long enough for a late cancel
        // to arrive.
        co_await clock.sleep(10ms);
    }

    std::optional<LayoutResult> run(LayoutOperation operation)
    {
        EXPECT_TRUE(model.start(std::move(operation)));
        return clock.run(model.finished());
    }

    ScopedLanguage language{InterfaceLanguage::chinese};
    ManualClock clock;
    FakeLayoutDriver driver{u"[|ABC"};
    LayoutModel::Refusal objection;
    std::function<Task<LayoutModel::Refusal>()> makeWay = []() -> Task<LayoutModel::Refusal> {
        co_return std::nullopt;
    };
    std::function<void()> afterIdle = [] {};
    QStringList heard;
    LayoutModel model{driver,
                      clock,
                      {.unavailableReason = [this] { return objection; },
                       .beforeRun = [this] { return makeWay(); },
                       .onFinished = [this](bool relocation, LayoutResult) { return hearFinished(relocation); },
                       .onIdle =
                           [this] {
                               heard.append(u"idle"_s);
                               afterIdle();
                           },
                       .onArrangePlanned = [this](int moves) { heard.append(u"planned %1"_s.arg(moves)); }}};
};

TEST_F(LayoutModelTest, AnArrangementAnnouncesItsPlanOnceAndDropsASecondRequest)
{
    // A goes left of both marks and B between them, while C stays: two moves. The two skipped
    // items turn up in the final sentence.
    ASSERT_TRUE(model.start(Arrange{.assignments = BarText::assignments(u"A[B|C"), .skipped = 2}));
    // The refused request isn't queued, as the single finish in heard shows.
    EXPECT_FALSE(model.start(hideA));
    EXPECT_EQ(model.status(), u"正在按保存的布局整理…"_s);

    clock.run(model.finished());
    EXPECT_EQ(driver.text(), "A[B|C");
    EXPECT_EQ(heard.join(", "), "planned 2, arranged, idle");
    EXPECT_EQ(model.status(), u"已按保存的布局整理，2 次移动均已核验。本次未找到的 2 个项目保持原处。"_s);
    EXPECT_FALSE(model.busy() || model.issue());
}

TEST_F(LayoutModelTest, AnOperationThatIsCalledOffOnItsWayMovesNothing)
{
    makeWay = [this]() -> Task<LayoutModel::Refusal> {
        co_await clock.sleep(1s);
        co_return std::nullopt;
    };
    for (const bool automatic : {false, true}) {
        model.start(Relocate{hideA.relocation, automatic});
        // This is half of the second that makeWay takes, so the cancel comes before the driver is
        // reached.
        clock.advance(500ms);
        clock.run(model.cancelAndWait());
        EXPECT_EQ(model.status(), u"已取消，未开始移动。"_s);
        // A cancelled request leaves an issue, but an automatic one ends quietly.
        EXPECT_EQ(model.issue().has_value(), !automatic);
        EXPECT_FALSE(model.lastResult());
    }

    model.start(hideA);
    // start() has let the move in already, so the pause is noticed on the way.
    model.setPaused(true);
    clock.run(model.finished());
    EXPECT_EQ(model.issue(), u"未开始：实际整理已暂停。"_s);
    EXPECT_TRUE(driver.calls.isEmpty());
}

TEST_F(LayoutModelTest, ACancelThatComesTooLateLeavesTheResultsSentence)
{
    model.start(hideA);
    while (heard.isEmpty())
        clock.advance(1ms);
    // The move is done and hearFinished() still sleeps, so there is nothing left to call off.
    clock.run(model.cancelAndWait());
    EXPECT_EQ(model.status(), u"已移动并核验。"_s);
}

TEST_F(LayoutModelTest, AWaiterGetsItsOwnResultWhenTheNextOperationFollowsAtOnce)
{
    afterIdle = [this, follows = true]() mutable {
        // The flag lets one follow-up start; otherwise each idle would start another without end.
        if (std::exchange(follows, false))
            model.start(Arrange{BarText::assignments(u"[|CBA")});
    };
    EXPECT_EQ(run(hideA), (LayoutResult{.verifiedSteps = 1, .totalSteps = 1}));
    clock.run(model.finished());
    EXPECT_EQ(driver.text(), "[|CBA");
}

TEST_F(LayoutModelTest, UnreleasedInputAdmitsNothingButItsRelease)
{
    // Both the move and the release after it fail, which leaves the release pending.
    driver.onCall = [](Call call) {
        if (call == Call::send || call == Call::cleanup)
            throw Error(u"stuck"_s);
    };
    run(hideA);
    EXPECT_FALSE(model.start(hideA));
    EXPECT_EQ(model.status(), u"上次移动的输入释放尚未确认，请先重新释放输入。"_s);

    driver.onCall = {};
    model.setPreview(true);
    // A preview refuses even the release, whereas a pause or an objection doesn't hold it up.
    EXPECT_FALSE(model.start(ReleaseInput{}));
    model.setPreview(false);
    model.setPaused(true);
    objection = u"no"_s;
    model.retryInputRelease();
    clock.run(model.finished());
    EXPECT_FALSE(model.inputReleasePending());
    // The release ends in idle alone, with no finish of its own.
    EXPECT_EQ(heard.join(", "), "relocated, idle, idle");

    model.retryInputRelease();
    EXPECT_EQ(model.status(), u"没有待确认的输入释放。"_s);
}

TEST_F(LayoutModelTest, ItemsThatWillNotMoveCoolDownUntilTheirTimeOrUntilForgotten)
{
    // The driver answers without a place, so A stays put; three automatic attempts in a row set
    // its cool-down.
    driver.drift = [](const auto&) { return std::nullopt; };
    const auto failRepeatedly = [this] {
        for (int attempt = 0; attempt < 3; ++attempt)
            run(Arrange{.assignments = BarText::assignments(u"[A|BC"), .automatic = true});
        ASSERT_THAT(model.unmovable().keys(), testing::ElementsAre(BarText::id(u'A')));
    };
    failRepeatedly();
    EXPECT_FALSE(model.issue());
    // The map holds the time at which each cool-down ends: 1 ms before it A is still listed, and
    // at that time A is gone.
    clock.advance(model.unmovable().values().first() - clock.now() - 1ms);
    EXPECT_EQ(model.unmovable().size(), 1);
    clock.advance(1ms);
    EXPECT_TRUE(model.unmovable().isEmpty());

    failRepeatedly();
    model.forgetUnmovable();
    EXPECT_TRUE(model.unmovable().isEmpty());
    driver.drift = {};
    EXPECT_EQ(run(Arrange{BarText::assignments(u"[A|BC")})->outcome, Outcome::completed());
}

TEST(LayoutWording, SaysWhatAnUnfinishedOperationLeftBehind)
{
    const ScopedLanguage language(InterfaceLanguage::chinese);
    // A blocked move leaves out the misplaced item and the pending release, while a failed one
    // adds the release. In the last case the 3 is the count of verified steps.
    const std::tuple<LayoutResult, LayoutOperation, const char*> cases[] = {
        {{}, hideA, "项目已在该位置。"},
        {{}, Arrange{}, "菜单栏已符合保存的布局。"},
        {{.outcome = Outcome::blocked("x"), .misplaced = 1, .inputReleasePending = true}, hideA, "未开始：x"},
        {{.outcome = Outcome::failed("x"), .inputReleasePending = true},
         hideA,
         "未完成：x输入释放尚未确认，移动已停用，请重新释放输入。"},
        {{Outcome::incomplete()}, hideA, "菜单栏没有接受这次移动，项目保持原处。"},
        {{.outcome = Outcome::incomplete(), .misplaced = 1},
         hideA,
         "菜单栏没有接受这次移动。有 1 个项目停在了其他位置，可在布局页拖回。"},
        {{Outcome::incomplete(), 3}, Arrange{}, "已核验 3 次移动；其余项目这次未能移到位，保持当前位置。"},
    };
    for (const auto& [result, operation, sentence] : cases)
        EXPECT_EQ(LayoutWording::summary(result, operation), sentence);
}

} // namespace
} // namespace Pellmora::Testing
