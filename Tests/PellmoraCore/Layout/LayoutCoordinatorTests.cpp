/*
 * Runs the layout coordinator against a simulated menu bar and a clock that moves only when told
 * to. A bar is written as text, with [ and | as its two boundaries and one character for each
 * item, so a test gives the order before, asks for another and compares the result. The fake
 * driver records calls and gestures and can be told to miss, stand still or throw. Random runs
 * check the general promises first; the later tests pin down single rules such as rest periods,
 * retries and moving a boundary past many items at once.
 */
#include <PellmoraCore/Layout/Coordinator/LayoutCoordinator.h>
#include <PellmoraCore/Localization/L10n.h>
#include <Support/Core/FakeLayoutDriver.h>
#include <Support/Foundation/ManualClock.h>

#include <random>

namespace Pellmora {
namespace {

using namespace Testing;
using namespace Testing::BarText;
using Call = FakeLayoutDriver::Call;
using Gesture = FakeLayoutDriver::Gesture;
using Outcome = LayoutOutcome;
using enum RelocationSide;

// clock and driver are declared before coordinator, which is built from both and has to be
// destroyed before them.
struct Rig {
    explicit Rig(QStringView bar)
        : driver(bar)
    {
    }

    LayoutResult arrange(QStringView wanted, std::optional<LayoutOverflow> overflow = {})
    {
        return clock.run(coordinator.arrange(assignments(wanted), overflow));
    }

    LayoutResult relocate(QChar item, RelocationSide side, QChar anchor)
    {
        return clock.run(coordinator.relocate({id(item)}, LayoutAnchor::item({id(anchor)}), side));
    }

    // An empty drift means that the item does not move at all, and 0 means that it lands where it
    // was aimed. Other items keep working.
    void makeImmovable(QChar name)
    {
        driver.drift = [name](const Gesture& gesture) {
            return gesture.node == node(name) ? std::nullopt : std::optional(0);
        };
    }

    // Calls that are not listed succeed, so an empty list repairs the driver. Cleanup throws a
    // different text from the rest, which lets a test tell the two errors apart in one message.
    void failOn(const QList<Call>& failing)
    {
        driver.onCall = [failing](Call call) {
            if (failing.contains(call))
                throw Error(call == Call::cleanup ? "stuck" : "broken");
        };
    }

    ManualClock clock;
    FakeLayoutDriver driver;
    LayoutCoordinator coordinator{driver, clock};
};

/// The items and both boundaries in a random order, the boundaries the right way round.
QString shuffled(QString items, std::mt19937& random)
{
    items += "||";
    // Both boundaries go in as | and the first one found afterwards becomes [, so they can never
    // be the wrong way round. How shuffle draws its numbers is left to the standard library, so a
    // seed repeats a layout only with the same library.
    std::ranges::shuffle(items, random);
    items[items.indexOf('|')] = '[';
    return items;
}

QString someItems(std::size_t count)
{
    QString items;
    // Consecutive characters from 一 on are distinct and never collide with the boundaries, digits
    // or capital letters that have a meaning in these bars.
    for (char16_t name = u'一'; count-- > 0; ++name)
        items += name;
    return items;
}

TEST(LayoutCoordinator, RandomLayoutsArrangeExactlyAndThenNeedNoMove)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto items = someItems(1 + seed % 25);
        const auto wanted = shuffled(items, random);
        // 1 and 2 are in the bar but not in the request. They may end up anywhere, so they are
        // taken out before the comparison.
        Rig rig(shuffled(items + "12", random));

        const auto result = rig.arrange(wanted);
        ASSERT_EQ(result.outcome, Outcome::completed());
        ASSERT_EQ(rig.driver.text().remove('1').remove('2'), wanted);
        // With a driver that never misses, each gesture has to be one verified step; a retry or a
        // needless move would make the numbers differ.
        ASSERT_EQ(rig.driver.gestures.size(), result.verifiedSteps);

        rig.driver.gestures.clear();
        // The wanted order is already there, so the result has no steps and no gesture is made.
        ASSERT_EQ(rig.arrange(wanted), LayoutResult{});
        ASSERT_TRUE(rig.driver.gestures.isEmpty());
    }
}

TEST(LayoutCoordinator, AMisbehavingBarNeverLeavesInputHeldOrYieldsAFalseSuccess)
{
    std::set<Outcome::Kind> outcomes;
    for (unsigned seed = 0; seed < 1000; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto oneIn = [&](unsigned cases) { return random() % cases == 0; };
        const auto items = someItems(2 + seed % 8);
        QString wanted = shuffled(items, random);
        Rig rig(QString(shuffled(items, random) + 'P')); // P is pinned.

        // Half of the gestures land exactly. Of the others a third do not move the item, and the
        // rest miss by -2 to 2 places.
        rig.driver.drift = [&](const Gesture&) -> std::optional<int> {
            if (oneIn(2))
                return 0;
            return oneIn(3) ? std::nullopt : std::optional(static_cast<int>(random() % 5) - 2);
        };
        rig.driver.onCall = [&](Call call) {
            // An item may vanish in the middle of a run. It is removed from wanted as well, or a
            // correct result would fail the comparison at the end.
            if (const QChar lost = items[seed % 2]; oneIn(200) && rig.driver.bar.removeOne(node(lost)))
                wanted.remove(lost);
            if (oneIn(400))
                rig.coordinator.cancel();
            // Cleanup is spared because a release that fails leaves input held by design; a test
            // of its own covers that.
            if (call != Call::cleanup && oneIn(300))
                throw Error("broken");
        };
        Running run(rig.coordinator.arrange(assignments(wanted)));
        while (!run.isFinished()) {
            // Cancels the running task from outside, while the cancel above comes from within a
            // driver call.
            if (oneIn(300))
                run.cancel();
            rig.clock.advanceToNextAlarm();
        }

        const auto outcome = run.result().outcome;
        outcomes.insert(outcome.kind);
        ASSERT_FALSE(rig.driver.holdsInput);
        // However the run ends, finish has to be called once and after everything else.
        ASSERT_EQ(rig.driver.calls.count(Call::finish), 1);
        ASSERT_EQ(rig.driver.calls.last(), Call::finish);
        ASSERT_EQ(std::ranges::count(rig.driver.gestures, node(u'P'), &Gesture::node), 0);
        if (outcome == Outcome::completed())
            ASSERT_EQ(rig.driver.text().remove('P'), wanted);
    }
    using enum Outcome::Kind;
    // Makes sure that the random faults reach all four endings. If one is missing, the rates above
    // have become too low or too high to test it.
    EXPECT_EQ(outcomes, (std::set{failed, completed, cancelled, incomplete}));
}

TEST(LayoutCoordinator, SkipsAbsentItemsAndReportsProgress)
{
    Rig rig(u"[|CBA");
    QList<std::pair<int, int>> progress;
    const auto note = [&](int verified, int total) { progress.append({verified, total}); };
    // X is not in the bar and is only counted as skipped. Turning CBA into ABC takes two moves,
    // and progress starts with 0 of 2 before the first one.
    EXPECT_EQ(rig.clock.run(rig.coordinator.arrange(assignments(u"[|AXBC"), {}, false, note)),
              (LayoutResult{.verifiedSteps = 2, .totalSteps = 2, .skipped = 1}));
    EXPECT_THAT(progress, testing::ElementsAre(std::pair(0, 2), std::pair(1, 2), std::pair(2, 2)));
    EXPECT_EQ(Rig(u"|A").arrange(u"[|A").outcome, Outcome::failed("分区边界不可用。"));
}

TEST(LayoutCoordinator, RefusesWithoutTouchingTheDriver)
{
    Rig rig(u"[|BA");
    const auto whilePaused = [&] { return await(rig.coordinator.arrange(assignments(u"[|AB"), {}, true)).outcome; };
    // Nothing is running yet, and this cancel must not carry over to the arrangement that is
    // started further down.
    rig.coordinator.cancel();
    EXPECT_EQ(whilePaused(), Outcome::blocked("实际整理已暂停。"));
    EXPECT_EQ(rig.arrange(u"[|").outcome, Outcome::blocked("没有可整理的运行身份绑定。"));
    EXPECT_EQ(await(rig.coordinator.avoidShelf({0, 0, 1025, 24}, {})).layout.outcome.kind, Outcome::Kind::blocked);
    EXPECT_EQ(await(rig.coordinator.confirmInputReleased()).outcome, Outcome::completed());
    EXPECT_TRUE(rig.driver.calls.isEmpty());

    // The run has started and is waiting for the clock. A second request is told that it is busy
    // even though it is also paused, so that check comes first.
    Running first(rig.coordinator.arrange(assignments(u"[|AB")));
    EXPECT_EQ(whilePaused(), Outcome::busy());
    EXPECT_EQ(await(rig.coordinator.confirmInputReleased()).outcome, Outcome::busy());
    rig.clock.advance(1s);
    EXPECT_EQ(first.result().outcome, Outcome::completed());
}

TEST(LayoutCoordinator, AnUnconfirmedReleaseBlocksEveryMoveUntilItIsConfirmed)
{
    Rig rig(u"[|BA");
    // The gesture fails and then its cleanup fails too. The message has to lead with the release
    // that is not confirmed and still name the first error.
    rig.failOn({Call::send, Call::cleanup});
    const auto failure = rig.arrange(u"[|AB");
    EXPECT_EQ(failure.outcome, Outcome::failed("输入释放未确认：stuck（此前手势已失败：broken）"));
    EXPECT_EQ(L10n::translate(failure.outcome.reason, InterfaceLanguage::english),
              "Input release was not confirmed: stuck (The gesture had already failed: broken)");
    EXPECT_TRUE(failure.inputReleasePending);
    EXPECT_EQ(rig.relocate(u'A', left, u'B').outcome.kind, Outcome::Kind::blocked);
    EXPECT_EQ(await(rig.coordinator.confirmInputReleased()).outcome, Outcome::failed("输入释放仍未确认：stuck"));

    rig.failOn({});
    EXPECT_FALSE(await(rig.coordinator.confirmInputReleased()).inputReleasePending);
    EXPECT_EQ(rig.arrange(u"[|AB").outcome, Outcome::completed());
    // Two arrangements and two confirmations reached the driver; the blocked relocation did not.
    EXPECT_EQ(rig.driver.calls.count(Call::finish), 4);
}

TEST(LayoutCoordinator, AnItemThatFailsTwiceRestsForFiveMinutes)
{
    Rig rig(u"[A|");
    rig.makeImmovable(u'A');
    const auto gesturesOfARun = [&] {
        rig.driver.gestures.clear();
        EXPECT_EQ(rig.arrange(u"[|A").outcome, Outcome::incomplete());
        return rig.driver.gestures.size();
    };
    // A run gives up on the item after six gestures, and the second such run starts the rest
    // period.
    EXPECT_EQ(gesturesOfARun(), 6);
    EXPECT_EQ(gesturesOfARun(), 6);
    const auto restEnd = rig.clock.now() + 300s;
    rig.clock.advance(299s);
    // One second before the end the item is left alone, but the run still reports that the layout
    // is incomplete.
    EXPECT_EQ(gesturesOfARun(), 0);
    EXPECT_EQ(rig.arrange(u"[|A").coolingDown, (QHash<QUuid, Instant>{{id(u'A'), restEnd}}));

    rig.clock.advance(1s);
    EXPECT_EQ(gesturesOfARun(), 6);
    EXPECT_EQ(gesturesOfARun(), 6);
    // Two more failures would start another rest; forgetting them lets the next run try at once.
    rig.coordinator.forgetFailures();
    EXPECT_EQ(gesturesOfARun(), 6);
}

TEST(LayoutCoordinator, LearnsItsAimFromMisses)
{
    Rig rig(u"[|BCDEA");
    // The miss depends on the aim: with offset 0 the item lands two places too far, and with -80
    // the error is 2 - 2 = 0. The coordinator has to carry its correction from one attempt to the
    // next to get there.
    rig.driver.drift = [](const Gesture& gesture) { return 2 + static_cast<int>(gesture.offset / 40); };
    EXPECT_EQ(rig.relocate(u'A', right, u'B').outcome, Outcome::completed());
    EXPECT_EQ(rig.driver.text(), "[|BACDE");
    EXPECT_EQ(rig.driver.gestures.last().offset, -80);
}

TEST(LayoutCoordinator, AMissedRelocationCountsOnlyWhenItChangedTheSection)
{
    const struct {
        QString bar;
        bool canReturn;
        LayoutResult expected;
        QString after;
    } cases[] = {
        {"[A|BCD", true, {.verifiedSteps = 1, .totalSteps = 1}, "[|BCAD"},
        {"[|BCDA", true, {.outcome = Outcome::incomplete(), .totalSteps = 1}, "[|BCDA"},
        {"[|BCDA", false, {.outcome = Outcome::incomplete(), .totalSteps = 1, .misplaced = 1}, "[|BCAD"},
    };
    for (const auto& [bar, canReturn, expected, after] : cases) {
        Rig rig(bar);
        rig.driver.drift = [&](const Gesture& gesture) -> std::optional<int> {
            // Only the gestures aimed at B miss. The way back uses another anchor, so canReturn
            // decides about it separately.
            if (gesture.slot.anchor == node(u'B'))
                return 1;
            return canReturn ? std::optional(0) : std::nullopt;
        };
        EXPECT_EQ(rig.relocate(u'A', right, u'B'), expected);
        EXPECT_EQ(rig.driver.text(), after);
    }
}

TEST(LayoutCoordinator, ARelocationSaysWhatItCouldNotFind)
{
    Rig rig(u"[|AB");
    // X is known to the layout but has no running item; its name is what the message shows.
    rig.driver.unbound = {{id(u'X'), "gone"}};
    EXPECT_EQ(rig.relocate(u'X', left, u'A').outcome, Outcome::blocked("无法确认要移动的项目：gone"));
    EXPECT_EQ(rig.relocate(u'A', left, u'Y').outcome, Outcome::blocked("无法确认放置位置，请稍后重试。"));
    // A is already to the left of B, so this succeeds without a gesture.
    EXPECT_EQ(rig.relocate(u'A', left, u'B'), LayoutResult{});
    EXPECT_TRUE(rig.driver.gestures.isEmpty());
}

TEST(LayoutCoordinator, KeepsTheShelfsZoneClearOrPutsTheSpacerBack)
{
    // B is the fifth node of the bar, so the zone starts four node widths from the left. Once the
    // spacer has moved past A and B, it is the fifth node and fills the zone.
    const QRectF zoneOverB(4 * FakeLayoutDriver::nodeWidth, 0, FakeLayoutDriver::nodeWidth, 24);
    Rig rig(u"[|_ABC");
    const auto avoid = [&] { return rig.clock.run(rig.coordinator.avoidShelf(zoneOverB, {})); };

    rig.driver.drift = [](const Gesture& gesture) { return gesture.slot.anchor == node(u'B') ? 1 : 0; };
    EXPECT_EQ(avoid(), (ShelfSpacerResult{{.outcome = Outcome::incomplete(), .totalSteps = 1}}));
    EXPECT_EQ(rig.driver.text(), "[|_ABC");

    rig.driver.drift = {};
    EXPECT_EQ(avoid(), (ShelfSpacerResult{{.verifiedSteps = 1, .totalSteps = 1}, ShelfSpacerDisposition::reserved}));
    EXPECT_EQ(rig.driver.text(), "[|AB_C");
    EXPECT_EQ(avoid(), (ShelfSpacerResult{{}, ShelfSpacerDisposition::reserved}));
}

/// E is the Pellmora icon and P the pinned end of the bar.
const LayoutOverflow overflow{{id(u'P')}, {{id(u'E')}}};

TEST(LayoutCoordinator, AnOverflowingBarIsEmptiedInOneMoveOnlyWhenThatPaysAndIsSafe)
{
    // With 31 items the bar is emptied in three gestures, while 30 items are moved one by one. The
    // 1 in the last case is not part of the request, and its presence rules the short way out.
    const struct {
        std::size_t items;
        QString stranger;
        bool jumps;
    } cases[] = {{31, "", true}, {30, "", false}, {31, "1", false}};
    for (const auto& [count, stranger, jumps] : cases) {
        const auto items = someItems(count);
        Rig rig(QString("[|E" + items + stranger + 'P'));
        EXPECT_EQ(rig.arrange(QString('[' + items + '|'), overflow).outcome, Outcome::completed());
        EXPECT_EQ(rig.driver.text(), '[' + items + "|E" + stranger + 'P');
        EXPECT_EQ(rig.driver.gestures.size(), jumps ? 3 : count);
    }
}

TEST(LayoutCoordinator, AFailedJumpIsNotRepeatedAndAStrandedIconIsReported)
{
    const auto items = someItems(31);
    const QString bar = "[|" + items + "EP";
    const QString wanted = '[' + items + '|';

    Rig stuckBoundary(bar);
    stuckBoundary.makeImmovable(u'|');
    for (int run = 0; run < 2; ++run) {
        // The bar is reset but the coordinator is not. The gestures of both runs add up in one
        // list, so a count that stays at 6 shows that the second run did not try the boundary
        // again and moved the items singly.
        stuckBoundary.driver.bar = order(bar);
        EXPECT_EQ(stuckBoundary.arrange(wanted, overflow).outcome, Outcome::completed());
        EXPECT_EQ(std::ranges::count(stuckBoundary.driver.gestures, node(u'|'), &Gesture::node), 6);
    }

    Rig stuckIcon(bar);
    // Now the boundary moves but the icon cannot follow, so the reason has to say that it is stuck
    // in the hidden section.
    stuckIcon.makeImmovable(u'E');
    EXPECT_TRUE(stuckIcon.arrange(wanted, overflow).outcome.reason.startsWith("Pellmora 图标被挡进了隐藏区"));
}

} // namespace
} // namespace Pellmora
