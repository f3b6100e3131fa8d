/*
 * Checks the small value types a shelf is described with. A screen's measurements are corrected as
 * it is built, an activity kind is read from its stored name, and a presentation state is compared
 * by its case together with its kind. The tests only build values and compare them, so their order
 * is free.
 */
#include <PellmoraCore/Shelf/Activities/ShelfVocabulary.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(ShelfScreen, KeepsNoNegativeNotchAndAtLeastAMenuBarOf24)
{
    const ShelfScreen narrow{7, QRectF(0, 0, 800, 600), -5, 10};
    EXPECT_EQ(narrow.notchWidth, 0);
    EXPECT_FALSE(narrow.hasNotch());
    EXPECT_EQ(narrow.menuBarHeight, 24);

    // NaN compares false with any number, so a bounds check can let it pass when written the wrong
    // way round. It has to end at the same 0 and 24 as a value that is too small.
    const ShelfScreen unknown{7, QRectF(0, 0, 800, 600), std::nan(""), std::nan("")};
    EXPECT_EQ(unknown.notchWidth, 0);
    EXPECT_EQ(unknown.menuBarHeight, 24);

    const ShelfScreen notched{7, QRectF(0, 0, 800, 600), 180, 37};
    EXPECT_TRUE(notched.hasNotch());
    EXPECT_EQ(notched.menuBarHeight, 37);
    EXPECT_NE(notched, narrow);
}

TEST(ShelfActivityKind, ReadsOnlyItsOwnRawValues)
{
    EXPECT_EQ(fromRawValue<ShelfActivityKind>(u"itemUpdate"), ShelfActivityKind::itemUpdate);
    // Names are matched with case, so the capital letter makes this no kind at all.
    EXPECT_EQ(fromRawValue<ShelfActivityKind>(u"Volume"), std::nullopt);
    EXPECT_EQ(allCases<ShelfActivityKind>().size(), 13U);
    EXPECT_FALSE(hasHoverCard(ShelfActivityKind::deviceUse));
    EXPECT_TRUE(hasHoverCard(ShelfActivityKind::approval));
    EXPECT_EQ(leasePriority(ShelfActivityKind::airPods), 6);
    EXPECT_EQ(leasePriority(ShelfActivityKind::volume), 5);
}

TEST(ShelfPresentationState, ComparesCaseAndKind)
{
    using State = ShelfPresentationState;
    EXPECT_EQ(State::compact(ShelfActivityKind::music), State::compact(ShelfActivityKind::music));
    EXPECT_NE(State::compact(ShelfActivityKind::music), State::hover(ShelfActivityKind::music));
    EXPECT_NE(State::compact(ShelfActivityKind::music), State::compact(ShelfActivityKind::volume));
    EXPECT_EQ(State(), State::idle());
    EXPECT_TRUE(State::idle().isCollapsed());
    EXPECT_FALSE(State::tray().isCollapsed());
    EXPECT_TRUE(State::hover(ShelfActivityKind::calendar).isHover());
    EXPECT_EQ(State::hover(ShelfActivityKind::calendar).kind(), ShelfActivityKind::calendar);
    EXPECT_EQ(State::tray().kind(), std::nullopt);
}

} // namespace
} // namespace Pellmora
