/*
 * Checks the layout driver on a simulated menu bar: that it reaches any order asked for, moves
 * just what it has bound, keeps away from a hidden bar and makes room with the shelf spacer. Most
 * checks compare the bar's order as text, where letters are items, [ and | are the always-hidden
 * and hidden boundaries, and ? is an item without a letter. Single moves need prepare() first,
 * which binds the items, then send() and cleanup() for each move; arrange() takes a whole order at
 * once.
 */
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <PellmoraPlatform/StatusItems/ShelfSpacerStatusItem.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Foundation/Thrown.h>
#include <Support/Platform/LayoutStack.h>

#include <random>

namespace Pellmora {
namespace {

using namespace Testing;
using enum RelocationSide;
using enum SingleMoveError;

struct Rig : MenuBarRig {
    /// One item of each width, each of an application of its own.
    explicit Rig(const QList<double>& widths = {30, 30, 30})
    {
        // size() is read before the append, so the applications are numbered from 0 and no two
        // items share one.
        for (const double width : widths)
            items.append(&add(u"org.example.app%1"_s.arg(items.size()), "item", width));
        stack.emplace(facilities(), desktop.facilities(), defaults, clock);
    }

    std::optional<SingleMoveError> errorOf(Task<bool> send)
    {
        return thrown<SingleMoveError>([&] { clock.run(std::move(send)); });
    }

    QList<StatusItem*> items;
    std::optional<LayoutStack> stack;
};

TEST(NativeLayoutDriver, ArrangesItemsOfAnyWidthWhetherTheSectionsAreShownOrNot)
{
    // Both boundaries narrow, the first one wide, or both wide. Over 18 seeds, seed % 3 uses each
    // state six times.
    const SectionBoundaryWidths states[] = {{12, 12}, {10'000, 12}, {10'000, 10'000}};
    for (unsigned seed = 0; seed < 18; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        QList<double> widths(10);
        // Widths run from 16 to 16 + 119 = 135.
        std::ranges::generate(widths, [&] { return 16 + random() % 120; });
        Rig rig(widths);
        await(rig.stack->sections.prepare());
        await(rig.stack->sections.setWidths(states[seed % 3]));

        // The second round starts from the order the first one left, not from a new bar.
        for (int round = 0; round < 2; ++round) {
            QString wanted = "ABCDEFGHIJ||";
            std::ranges::shuffle(wanted, random);
            // Turns the first of the two bars into [, so the boundaries keep their order: "CA|B|D"
            // becomes "CA[B|D".
            wanted[wanted.indexOf('|')] = '[';
            EXPECT_EQ(rig.clock.run(rig.stack->arrange(wanted)).outcome, LayoutOutcome::completed());
            ASSERT_EQ(rig.stack->text(), wanted);
            // Sections may be widened to reach hidden items, but that must be undone by the end.
            EXPECT_FALSE(rig.stack->sections.widenedForMoves());
        }
    }
}

TEST(NativeLayoutDriver, MovesOnlyWhatItHasBoundAndMayMove)
{
    Rig rig;
    auto& stack = *rig.stack;
    const auto icon = rig.facilities().statusBar.addItem(30);
    const auto spacer = rig.facilities().statusBar.addItem(30);
    const auto iconID = QUuid::createUuid();
    const auto spacerID = QUuid::createUuid();
    stack.entryFrame = [&](QUuid id) { return id == iconID ? icon->frame() : std::nullopt; };
    stack.paletteFrame = [&](QUuid id) { return id == spacerID ? spacer->frame() : std::nullopt; };

    // B's identity with A's window: the two do not match, so B must stay unbound.
    const LayoutItemReference inAnotherWindow{stack.id('B'), stack.reference('A').window};
    const auto snapshot = rig.clock.run(
        stack.driver.prepare({stack.reference('A'), inAnotherWindow, stack.reference('@'), {iconID}, {spacerID}}));
    EXPECT_EQ(snapshot.unbound, (QHash<QUuid, QString>{{stack.id('B'), rawValue(windowUnconfirmed)}}));

    const LayoutSlot hidden{LayoutNodeID::hiddenBoundary(), left};
    EXPECT_EQ(rig.errorOf(stack.driver.send(stack.id('B'), hidden, 0)), invalidPair);
    EXPECT_EQ(rig.errorOf(stack.driver.send(stack.id('@'), hidden, 0)), immovable);
    // The icon is refused under its plain id, and A is refused as an entry of the program's own.
    // An item moves only under the kind of name that fits it.
    EXPECT_EQ(rig.errorOf(stack.driver.send(iconID, hidden, 0)), immovable);
    EXPECT_EQ(rig.errorOf(stack.driver.send(OwnControl::entry(stack.id('A')), hidden, 0)), immovable);
    EXPECT_EQ(stack.text(), "[|??ABC");

    // Each drag is cleaned up before the next one begins. The mover's type varies: a plain id or
    // one of the program's own controls.
    const auto drag = [&](auto mover, LayoutSlot slot) {
        EXPECT_TRUE(rig.clock.run(stack.driver.send(mover, slot, 0)));
        rig.clock.run(stack.driver.cleanup());
    };
    const LayoutSlot barEnd{stack.reference('@').node(), left};
    drag(spacerID, {LayoutNodeID::alwaysBoundary(), left});
    drag(OwnControl::hiddenBoundary(), barEnd);
    drag(OwnControl::entry(iconID), barEnd);
    EXPECT_EQ(stack.text(), "?[ABC|?");

    stack.driver.cancel();
    EXPECT_EQ(rig.errorOf(stack.driver.send(stack.id('A'), hidden, 0)), cancelled);
}

TEST(NativeLayoutDriver, LeavesTheBarAloneUnderAFullScreenWindow)
{
    Rig rig;
    rig.desktop.screens.setActiveSpace({.isFullScreen = true});
    EXPECT_EQ(rig.clock.run(rig.stack->arrange("[|CBA")).outcome, LayoutOutcome::failed(rawValue(menuBarHidden)));
    // The refusal comes before the sections are prepared, so the bar is left as it was.
    EXPECT_FALSE(rig.stack->sections.isPrepared());
}

TEST(NativeLayoutDriver, PlacesTheShelfSpacerBesideAnItemThatIsBeyondDoubt)
{
    Rig rig;
    auto& stack = *rig.stack;
    const BarWindowListing windows(rig.facilities().windows);
    ShelfSpacerStatusItem spacer({rig.facilities().statusBar, windows, rig.desktop.screens, rig.defaults, rig.clock},
                                 {.canShow = [] { return true; }});
    // Copied before the spacer appears, because B moves when it does.
    const QRectF zoneOverB = *rig.items[1]->frame();
    const auto avoid = [&](const QList<LayoutItemReference>& candidates) {
        return rig.clock.run(stack.coordinator.avoidShelf(zoneOverB, candidates));
    };
    EXPECT_EQ(avoid({}).layout.outcome, LayoutOutcome::failed(rawValue(ShelfSpacerFailure::unavailable)));

    stack.shelfSpacerCanMove = [] { return true; };
    stack.shelfSpacerFrame = [&] { return spacer.frame(); };
    stack.shelfSpacerPrepare = [&](double width) { return spacer.show(width); };
    const auto item = stack.reference('B');
    // A second identity for B's window, with the same frame, so the two cannot be told apart.
    const LayoutItemReference twin{QUuid::createUuid(), item.window};
    stack.paletteFrame = [&](QUuid id) { return id == twin.runtimeID ? rig.items[1]->frame() : std::nullopt; };
    // In turn: an item without a window, the same item twice, and two identities for one window.
    // All three block the layout.
    for (const QList<LayoutItemReference>& doubtful :
         {QList{LayoutItemReference{item.runtimeID}}, {item, item}, {item, twin}})
        EXPECT_EQ(avoid(doubtful).layout.outcome.kind, LayoutOutcome::Kind::blocked);

    EXPECT_EQ(avoid({item}).disposition, ShelfSpacerDisposition::reserved);
    // The spacer goes in to the right of B and pushes A and B left, which puts it exactly where B
    // was.
    EXPECT_EQ(stack.text(), "AB?C");
    EXPECT_EQ(spacer.frame(), zoneOverB);
}

} // namespace
} // namespace Pellmora
