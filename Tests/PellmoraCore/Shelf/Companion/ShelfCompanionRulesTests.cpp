/*
 * Checks on which side of the notch the companion goes, given the x ranges of other menu bar items
 * and the x where the menus end. The right slot is tried first, then the left, and hidden is the
 * answer when neither is free. The rows share the same two slots and differ only in items and menu
 * edge.
 */
#include <PellmoraCore/Shelf/Companion/ShelfCompanionRules.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

// The notch spans 700 to 900; the slots are 100 wide on either side of it.
const QRectF leftSlot{600, 0, 100, 24};
const QRectF rightSlot{900, 0, 100, 24};

TEST(ShelfCompanionRules, TakesTheSideThatItemsAndMenusLeaveFree)
{
    using enum ShelfCompanionSide;
    struct Case {
        const char* name;
        QList<QRectF> occupied;
        // With no value the end of the menus is unknown: the right slot can still be taken, but
        // the left one is refused. An edge equal to a slot's start leaves that slot free, so 900
        // gives right while 950 gives hidden.
        std::optional<double> menuEdge;
        ShelfCompanionSide side;
    };
    const Case cases[] = {
        {"all free, menus unknown", {}, std::nullopt, right},
        {"all free, short menus", {}, 300, right},
        {"menus end where the right slot begins", {}, 900, right},
        {"menus run into the right slot", {}, 950, hidden},
        {"item in the right slot, short menus", {{950, 0, 30, 24}}, 300, left},
        {"item in the right slot, menus end where the left one begins", {{950, 0, 30, 24}}, 600, left},
        {"item in the right slot, menus reach the left one", {{950, 0, 30, 24}}, 650, hidden},
        {"item in the right slot, menus unknown", {{950, 0, 30, 24}}, std::nullopt, hidden},
        {"item touching the right slot's edge only", {{1000, 0, 30, 24}}, std::nullopt, right},
        {"item ending at the right slot's start", {{870, 0, 30, 24}}, std::nullopt, right},
        {"item straddling the right slot's start", {{880, 0, 30, 24}}, 100, left},
        {"items in both slots", {{950, 0, 30, 24}, {620, 0, 30, 24}}, 100, hidden},
        {"an item below the bar still counts: only x is compared", {{950, 500, 30, 24}}, 100, left},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShelfCompanionRules::side(rightSlot, leftSlot, c.occupied, c.menuEdge), c.side) << c.name;
}

} // namespace
} // namespace Pellmora
