/*
 * Checks that posted mouse events rearrange the bar as a real drag would, on screen and off. A
 * drag is a Command press that names the item's window, followed by a release at the target, each
 * posted both to the session and to the owner's process. The tests then compare frames or order,
 * and also check what must not happen: the clock moving, a stray release moving an item, or a drag
 * counting as a click.
 */
#include <PellmoraDesktop/Input/EventHub.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <random>

namespace Pellmora {
namespace {

using namespace Testing;

enum class Side { left, right };

/// The drop point of a first gesture, as the layout engine aims it.
double aim(const QRectF& item, const QRectF& anchor, Side side)
{
    // To the right, 5 past the anchor; to the left, at most 5 inside it and never past its middle.
    // An anchor from 100 to 108 gives 113 or 104.
    const double x = side == Side::right ? anchor.right() + 5 : anchor.left() + std::min(anchor.width() / 2, 5.0);
    // Off screen, an item that comes from the anchor's left is aimed its own width further left:
    // -145 becomes -175 for an item 30 wide.
    return x < 0 && item.right() <= anchor.left() ? x - item.width() : x;
}

class SyntheticMoveTest : public testing::Test {
protected:
    void drag(const StatusItem& item, double x)
    {
        EventPoster& poster = rig.facilities().poster;
        // Reads the frame and window once, before anything is posted, so both copies of the press
        // are the same and the release keeps its height.
        const InputEvent press{.type = InputEventType::leftMouseDown,
                               .location = item.frame()->center(),
                               .modifiers = KeyModifier::command,
                               .windowID = item.windowNumber()};
        const InputEvent release{.type = InputEventType::leftMouseUp, .location = {x, press.location.y()}};
        poster.post(press);
        poster.postToProcess(press, item.owner().processID);
        poster.postToProcess(release, item.owner().processID);
        poster.post(release);
    }

    MenuBarRig rig;
};

TEST_F(SyntheticMoveTest, SeededMovesLandAtTheFirstGestureOnAndOffScreen)
{
    int offScreen = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // Seeded anew for each round, so the seed in a failure message is enough to repeat it.
        std::mt19937 random(seed);
        constexpr int itemCount = 14;
        std::vector<StatusItem*> items;
        items.reserve(itemCount);
        for (int index = 0; index < itemCount; ++index)
            items.push_back(&rig.add(u"org.example.app"_s, QString::number(index), 16 + random() % 120));
        // Two of them play section boundaries, in either state.
        for (StatusItem* boundary : {items[4], items[9]})
            boundary->setLength(random() % 2 ? 10'000 : 8);

        for (int move = 0; move < 100; ++move) {
            const StatusItem& item = *items[random() % items.size()];
            const StatusItem& anchor = *items[random() % items.size()];
            const Side side = random() % 2 ? Side::left : Side::right;
            const auto hasLanded = [&] {
                return side == Side::right ? item.frame()->left() == anchor.frame()->right()
                                           : item.frame()->right() == anchor.frame()->left();
            };
            // Skips pairs that prove nothing, and boundaries in their long state, which are
            // anchors but are not dragged.
            if (&item == &anchor || item.length() == 10'000 || hasLanded())
                continue;

            const double x = aim(*item.frame(), *anchor.frame(), side);
            offScreen += x < 0;
            drag(item, x);
            ASSERT_TRUE(hasLanded()) << "seed " << seed << ", move " << move << ", at " << x;
        }
        // The rig outlives the round, so leftover items would join the next one.
        for (StatusItem* item : items)
            rig.remove(*item);
    }
    // Of at most 4000 moves, more than 500 must aim left of the screen, or the off-screen case
    // would go almost untested.
    EXPECT_GT(offScreen, 500);
}

TEST_F(SyntheticMoveTest, AReleaseAtTheOldCentreOrWithoutAPressMovesNothing)
{
    const StatusItem& item = rig.add(u"org.example.a"_s, u"a"_s);
    rig.add(u"org.example.b"_s, u"b"_s);
    const QStringList before = rig.order();

    drag(item, item.frame()->center().x());
    rig.facilities().poster.post({.type = InputEventType::leftMouseUp, .location = {100, 14}});

    EXPECT_EQ(rig.order(), before);
}

TEST_F(SyntheticMoveTest, NothingPassesTheClockAndTheClockStays)
{
    rig.add(u"org.example.a"_s, u"a"_s);
    const StatusItem& item = rig.add(u"org.example.b"_s, u"b"_s);
    const StatusItem& clock = *rig.menuBar().items().back().item;

    drag(item, clock.frame()->right() + 5);
    drag(clock, 100);

    // The target lies 5 beyond the clock, yet b stops just before it, so "b a" becomes "a b".
    EXPECT_EQ(rig.order(), (QStringList{u"a"_s, u"b"_s}));
    EXPECT_EQ(rig.menuBar().items().back().item, &clock);
}

TEST_F(SyntheticMoveTest, OnlyAClickReachesTheItemAndOnlySessionEventsReachTaps)
{
    StatusItem& item = rig.add(u"org.example.a"_s, u"a"_s);
    testing::MockFunction<void()> released;
    QObject::connect(&item, &StatusItem::released, released.AsStdFunction());
    std::vector<std::int32_t> sources;
    const auto tap = rig.desktop.facilities().events.addTap(
        {InputEventType::leftMouseDown, InputEventType::leftMouseUp},
        [&](const InputEvent& event) { sources.push_back(event.sourceProcessID); });

    EXPECT_CALL(released, Call).Times(0);
    drag(item, 100);
    // Two entries for four posts: the copies sent to the process do not reach the tap.
    EXPECT_EQ(sources, std::vector(2, std::int32_t(QCoreApplication::applicationPid())));

    EXPECT_CALL(released, Call).Times(1);
    for (const auto type : {InputEventType::leftMouseDown, InputEventType::leftMouseUp})
        rig.facilities().poster.post({.type = type, .location = item.frame()->center()});
}

} // namespace
} // namespace Pellmora
