/*
 * Checks how the bar orders, sizes and places status items, and how that order outlasts removals,
 * restarts and drags. Items enter at the left of those already there, packed against the clock,
 * while a section boundary is an item whose great length pushes whatever is left of it off the
 * screen. Tests add items by name, move them through the rig or a pointer, and compare the names
 * from left to right.
 */
#include <PellmoraDesktop/MenuBar/Model/BarPointer.h>
#include <Support/Desktop/MenuBarRig.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

class ItemRowTest : public testing::Test {
protected:
    StatusItem& add(const QString& name) { return rig.add(u"org.example."_s + name, name); }
    QString order() const { return rig.order().join(u' '); }

    /// A section boundary of ours, named "|".
    std::unique_ptr<StatusItem> addBoundary(double position, double length)
    {
        rig.menuBar().setSectionBoundaries({u"|"_s});
        // Registered before the item takes its autosave name, since the key is made from that
        // name.
        rig.defaults.registerValue(StatusBar::positionKey(u"|"_s), position);
        auto item = rig.menuBar().addItem(length);
        item->setAutosaveName(u"|"_s);
        return item;
    }

    MenuBarRig rig;
};

TEST_F(ItemRowTest, ItemsArePackedFromTheRightWithoutGapsWhateverTheirLengths)
{
    StatusItem& item = add(u"a"_s);
    const StatusItem& pushed = add(u"b"_s);

    // A length of 0 still takes a width of 1, though length() goes on reporting 0.
    for (const auto [length, width] : {std::pair{0.0, 1.0}, {33.5, 33.5}, {StatusItem::squareLength, 34}, {1e5, 1e5}}) {
        item.setLength(length);
        EXPECT_EQ(item.length(), length);
        EXPECT_EQ(item.frame()->width(), width);
        EXPECT_EQ(pushed.frame()->right(), item.frame()->left());
        EXPECT_EQ(item.frame()->right(), rig.menuBar().items().back().frame.left());
    }
    EXPECT_EQ(rig.menuBar().items().back().frame.right(), 1440);
    EXPECT_LT(pushed.frame()->right(), 0);
}

TEST_F(ItemRowTest, AnItemKeepsTheSpacingOfItsArrivalWithinReason)
{
    StatusItem& early = add(u"early"_s);
    // The widths fit 18 plus a spacing held between 0 and 40: 6 gives 24, -3 gives 18 and 9000
    // gives 58. Text that is no number gives the same 34 as no setting.
    for (const auto& [stored, width] : {std::pair{QVariant(6), 24}, {-3, 18}, {9000, 58}, {u"wide"_s, 34}}) {
        rig.defaults.set(StatusBar::spacingKey, stored);
        EXPECT_EQ(add(stored.toString()).frame()->width(), width);
    }
    early.setLength(10);
    early.setLength(StatusItem::squareLength); // Measured again, with the spacing that it came with.
    EXPECT_EQ(early.frame()->width(), 34);
}

TEST_F(ItemRowTest, NewcomersEnterRightOfTheBoundaryHoweverLittleRoomThereIs)
{
    const auto boundary = addBoundary(1, 10'000);
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        add(name);

    EXPECT_EQ(order(), u"| c b a"_s);
}

TEST_F(ItemRowTest, TheOrderComesBackWhicheverItemReturnsFirst)
{
    const StatusItem& a = add(u"a"_s);
    const StatusItem& b = add(u"b"_s);
    add(u"c"_s);
    rig.moveLeftOf(a, b);

    // Starts sorted, so next_permutation goes through all six orders of arrival before it reports
    // false.
    QStringList arrivals{u"a"_s, u"b"_s, u"c"_s};
    do {
        rig.restart();
        for (const QString& name : arrivals)
            add(name);
        EXPECT_EQ(order(), u"c a b"_s);
    } while (std::ranges::next_permutation(arrivals).found);
}

TEST_F(ItemRowTest, AnItemThatIsAwayReturnsToItsSectionAfterOthersHaveMoved)
{
    const auto boundary = addBoundary(1, 8);
    const StatusItem& away = add(u"away"_s);
    rig.moveLeftOf(away, *boundary);
    rig.remove(away);

    const StatusItem& a = add(u"a"_s);
    rig.moveLeftOf(a, add(u"b"_s));
    add(u"c"_s);
    add(u"away"_s);

    // While it was away, a was moved left of b and c came in, giving "c a b"; the returning item
    // must still land left of the boundary.
    EXPECT_EQ(order(), u"away | c a b"_s);
}

TEST_F(ItemRowTest, APersonsDragSurvivesASectionOpening)
{
    const auto boundary = addBoundary(1, 10'000);
    const StatusItem& hidden = add(u"hidden"_s);
    const StatusItem& dragged = add(u"dragged"_s);
    rig.moveLeftOf(hidden, *boundary);
    BarPointer pointer(rig.menuBar());

    pointer.press({.modifiers = Qt::MetaModifier, .location = dragged.frame()->center()});
    pointer.move(dragged.frame()->center() - QPointF(3, 0));
    // Shrinks the boundary in the middle of the drag, which brings the hidden item on screen. The
    // release reads that item's frame afterwards, so it aims at the new place.
    boundary->setLength(8);
    pointer.release({.location = hidden.frame()->topLeft()});

    EXPECT_EQ(order(), u"dragged hidden |"_s);
}

} // namespace
} // namespace Pellmora
