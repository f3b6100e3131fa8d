/*
 * Drives the two section boundaries, and the decoy for inactive menu bars, on a simulated menu
 * bar. Items left of a boundary belong to its section, so the tests arrange items, set boundary
 * widths and read back the order and the lengths. Most of them call prepare first, because without
 * it there are no boundaries to widen.
 */
#include <PellmoraPlatform/Sections/InactiveMenuBarDecoy.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Foundation/Thrown.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

using enum NativeSectionError;

struct NativeSectionDriverTest : testing::Test {
    // Finds a boundary by its stored name, which it keeps even when a drag gives it the other
    // role. Throws before prepare has created the boundaries.
    const StatusItem& boundary(const QString& role)
    {
        for (const auto& [item, frame] : rig.menuBar().items()) {
            if (item->autosaveName() == u"PellmoraSection."_s + role)
                return *item;
        }
        throw std::logic_error("There is no such boundary.");
    }

    SectionBoundaryWidths widths() { return await(driver.readWidths()); }

    // Declared before the driver, which is built from parts of it.
    MenuBarRig rig;
    NativeSectionDriver driver{rig.facilities().statusBar, rig.defaults, rig.desktop.facilities()};
};

TEST_F(NativeSectionDriverTest, AFirstLaunchHidesNothing)
{
    rig.add(u"org.example.mail"_s, u"mail"_s);
    await(driver.prepare());
    // A second call must not add a second pair of boundaries.
    await(driver.prepare());
    // Added after the boundaries, yet expected to their right, where items stay visible.
    rig.add(u"org.example.chat"_s, u"chat"_s);
    EXPECT_EQ(rig.order().join(u' '), u"PellmoraSection.alwaysHidden PellmoraSection.hidden chat mail"_s);
}

TEST_F(NativeSectionDriverTest, AShortBoundaryIsInvisibleADividerOrWideEnoughForMoves)
{
    await(driver.prepare());
    // The first width is for the always hidden boundary, the second for the hidden one. A width of
    // 400 is kept, while 399.9 counts as short and is replaced by 0, by 8 with the divider, or by
    // 12 during moves.
    await(driver.setWidths({400, 399.9}));
    EXPECT_EQ(widths(), (SectionBoundaryWidths{400, 0}));
    driver.setShowsDivider(true);
    EXPECT_EQ(widths(), (SectionBoundaryWidths{400, 8}));
    EXPECT_TRUE(driver.widenForMoves(true));
    EXPECT_EQ(widths(), (SectionBoundaryWidths{400, 12}));

    await(driver.setWidths({100'000, 400}));
    EXPECT_FALSE(driver.widenForMoves(false));
    // Widths may go from 12 to 100,000, so these lie just above, just below and outside any order.
    // The valid 12 beside them must not be applied either, as the unchanged widths show.
    for (const double invalid : {100'000.5, 11.0, double(NAN)})
        EXPECT_TRUE(thrown<SectionWidthError>([&] { await(driver.setWidths({12, invalid})); }));
    EXPECT_EQ(widths(), (SectionBoundaryWidths{100'000, 400}));
}

TEST_F(NativeSectionDriverTest, TheRolesFollowWhenOneBoundaryIsDraggedPastTheOther)
{
    await(driver.prepare());
    const StatusItem& dragged = boundary(u"hidden"_s);
    rig.moveLeftOf(dragged, boundary(u"alwaysHidden"_s));
    // The dragged boundary now stands leftmost and gets the first width: roles go by position, not
    // by name.
    await(driver.setWidths({10'000, 12}));

    EXPECT_EQ(dragged.length(), 10'000);
    const auto listed = BarWindowListing(rig.facilities().windows).menuBarWindows(false);
    EXPECT_EQ(driver.boundaryWindows(listed).value().alwaysHidden, dragged.windowNumber());
    EXPECT_EQ(driver.boundaryWindows({}), std::nullopt);
}

TEST_F(NativeSectionDriverTest, RefusesToHideButNeverToShow)
{
    // Returns the reason for refusing to hide, or nothing if the widths were accepted.
    const auto refusal = [&] { return thrown<NativeSectionError>([&] { await(driver.setWidths({400, 400})); }); };
    EXPECT_EQ(refusal(), boundariesMissing);
    await(driver.prepare());
    EXPECT_EQ(refusal(), std::nullopt);

    rig.desktop.applications.launch(77, u"com.dwarvesv.minimalbar"_s);
    EXPECT_EQ(refusal(), managerConflict);
    // The conflict from above still exists, so this also shows that a missing permission is
    // reported ahead of it.
    rig.desktop.permissions.denied = {Permission::accessibility};
    EXPECT_EQ(refusal(), permissionMissing);
    rig.desktop.session.setActive(false);
    EXPECT_THROW(await(driver.prepare()), Error);

    // Releasing must work although all the obstacles above remain; otherwise items could stay
    // hidden.
    await(driver.release());
    EXPECT_EQ(widths(), (SectionBoundaryWidths{0, 0}));
}

TEST_F(NativeSectionDriverTest, OurOwnItemNeverStartsInAHiddenSection)
{
    // True only if the call reports a removal and the record is really gone.
    const auto clears = [&](double position) {
        rig.defaults.set(StatusBar::positionKey(u"Entry"_s), position);
        return NativeSectionDriver::clearEntryRecordIfHidden(u"Entry"_s, rig.defaults)
               && !rig.defaults.isStored(StatusBar::positionKey(u"Entry"_s));
    };
    // No boundary position is stored yet, so there is nothing to compare even a far position with.
    EXPECT_FALSE(clears(50'000));
    rig.defaults.set(StatusBar::positionKey(u"PellmoraSection.hidden"_s), 300);
    NativeSectionDriver::writeMissingDefaultPositions(rig.defaults);
    // Positions grow to the left, and only one beyond the boundary is hidden: 300 stays, 301 is
    // cleared.
    EXPECT_FALSE(clears(300));
    EXPECT_TRUE(clears(301));
}

TEST(InactiveMenuBarDecoy, TakesNoRoomOnTheActiveScreenAndLeavesNothingBehind)
{
    MenuBarRig rig;
    const StatusItem& mail = rig.add(u"org.example.mail"_s, u"mail"_s);
    const double left = mail.frame()->left();
    InactiveMenuBarDecoy decoy(rig.facilities().statusBar, rig.defaults, rig.clock);

    rig.clock.run(decoy.enable());
    // Enabling twice leaves a single decoy in the order below.
    rig.clock.run(decoy.enable());
    EXPECT_TRUE(decoy.isActive());
    EXPECT_EQ(rig.order().join(u' '), u"mail PellmoraInactiveMenuBars"_s);
    EXPECT_NEAR(mail.frame()->left(), left, 1);

    decoy.disable();
    EXPECT_EQ(rig.order(), QStringList{u"mail"_s});
    // A position record left behind would outlive the decoy in the stored settings.
    EXPECT_FALSE(rig.defaults.isStored(StatusBar::positionKey(u"PellmoraInactiveMenuBars"_s)));
}

} // namespace
} // namespace Pellmora::Testing
