/*
 * Checks sections, discovery and window pictures with three real tray programs on a live desktop.
 * The fixture shows everything, then drags the items until, from left to right, there are Weather,
 * the always hidden boundary, Chat, the hidden boundary and Music. The tests then send commands to
 * the coordinator, which moves items by way of the driver's boundary widths, and judge the result
 * by pixels, frames and captures. Since the screen follows with a delay, such checks are repeated
 * until they hold.
 */
#include <PellmoraCore/Sections/SectionCoordinator.h>
#include <PellmoraDesktop/MenuBar/WindowCapture.h>
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Discovery/MenuBarWindowLocator.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/SampleTray.h>
#include <Support/Live/ScreenPixels.h>

#include <gmock/gmock.h>

namespace Pellmora::Testing {
namespace {

/// Whether a picture holds the colour of a sample program's icon.
bool holdsIcon(const QImage& picture, const SampleTray& program)
{
    // Each sample has its own icon colour. More than 10 pixels must match it exactly, so a stray
    // pixel does not count as an icon.
    const QRgb color = QColor(program.application().color).rgb();
    // In this format each pixel is one QRgb, which the cast below relies on.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32);
    return std::ranges::count(
               std::span(reinterpret_cast<const QRgb*>(pixels.constBits()), pixels.sizeInBytes() / sizeof(QRgb)), color)
           > 10;
}

/// Three tray programs, one in each section.
struct SectionsOnScreen : testing::Test {
    void SetUp() override
    {
        for (const SampleTray* program : programs)
            live.itemOf(*program);
        run(SectionCommand::collapse);
        // Items pushed off the screen cannot be dragged, so all of them are shown first.
        run(SectionCommand::showAll);
        // Without a divider a short boundary has no width; the moves get wider ones, which are
        // narrowed again afterwards.
        driver.widenForMoves(true);
        dragLeftOf(weather, &BoundaryWindows::alwaysHidden);
        dragLeftOf(chat, &BoundaryWindows::hidden);
        driver.widenForMoves(false);
    }

    // A failed assertion ends only this function, so a caller goes on to its next step. The same
    // holds for dragLeftOf.
    void run(SectionCommand command)
    {
        ASSERT_EQ(await(coordinator.run(command, false)).outcome.kind, SectionOutcome::Kind::completed);
    }

    void dragLeftOf(const SampleTray& program, WindowNumber BoundaryWindows::* role)
    {
        // The window is looked up once, but its frame is read at each call, because the boundary
        // shifts when an item passes it.
        const auto boundary = [&, window = driver.boundaryWindows(windows.menuBarWindows(false)).value().*role] {
            return bar.windows.frame(window).value();
        };
        // With a boundary at 1000 and an item 24 wide this gives 1010. An item centred there
        // starts at 998, just past the boundary's left edge.
        live.drag(program, boundary().left() + live.itemOf(program).frame.width() / 2 - 2);
        ASSERT_TRUE(eventually([&] { return live.itemOf(program).frame.right() == boundary().left(); }));
    }

    // Compares both ways: a named program must be visible and an unnamed one must not. Names are
    // found as parts of the string, so no program's name may contain another's.
    bool screenComesToShow(const QString& names) const
    {
        return eventually([&] {
            const QImage strip = ScreenPixels::grab(live.facilities().screens.primary()->menuBarFrame().toRect());
            return std::ranges::all_of(programs, [&](const SampleTray* program) {
                return holdsIcon(strip, *program) == names.contains(program->application().name);
            });
        });
    }

    // Takes a new snapshot at each call. An item that is not found comes back empty, so the
    // caller's comparisons fail instead of reading past the end.
    DiscoveredItem discover(const SampleTray& program)
    {
        const auto running = RunningApplication::current(live.facilities().applications);
        const DiscoverySnapshot snapshot = discovery.inspect(running, running);
        EXPECT_FALSE(snapshot.incomplete);
        const auto item = std::ranges::find(snapshot.items, program.processID(), &DiscoveredItem::processID);
        return item != snapshot.items.end() ? *item : DiscoveredItem();
    }

    QImage pictureOf(const DiscoveredItem& item) const
    {
        // Windows are paired by the item's frame, so the item should have been discovered after
        // its last move.
        const auto paired = MenuBarWindowLocator::resolve({{item.id, item.frame}}, windows.menuBarWindows(false));
        return bar.capture.capture(paired.value(item.id).windowID);
    }

    // The members below draw on the desktop, directly or through one another, so their order of
    // declaration must stay.
    LiveDesktop live;
    MenuBarFacilities bar = live.menuBar();
    BarWindowListing windows{bar.windows};
    NativeSectionDriver driver{bar.statusBar, live.defaults, live.facilities()};
    SectionCoordinator coordinator{driver, live.clock, NativeSectionDriver::standardShortLength, 10'000};
    MenuBarDiscovery discovery{bar.accessibility, live.facilities().applications, live.facilities().permissions,
                               live.clock};
    SampleTray weather{0};
    SampleTray chat{1};
    SampleTray music{3};
    std::array<const SampleTray*, 3> programs{&weather, &chat, &music};
};

TEST_F(SectionsOnScreen, CollapseExpandAndShowAll)
{
    // Toggling depends on the state before it: from collapsed it adds Chat, but from everything
    // shown it goes straight back to Music alone.
    const std::pair<SectionCommand, QString> steps[] = {
        {SectionCommand::collapse, u"Music"_s},
        {SectionCommand::toggleHidden, u"Chat Music"_s},
        {SectionCommand::showAll, u"Weather Chat Music"_s},
        {SectionCommand::toggleHidden, u"Music"_s},
    };
    for (const auto& [command, names] : steps) {
        run(command);
        EXPECT_TRUE(screenComesToShow(names)) << qPrintable(names);
    }
}

TEST_F(SectionsOnScreen, DiscoveryFindsHiddenItemsTooWithTheirNamesAndPictures)
{
    run(SectionCommand::collapse);
    for (const SampleTray* program : programs) {
        const DiscoveredItem item = discover(*program);
        EXPECT_EQ(item.application, program->application().name);
        EXPECT_EQ(item.bundleIdentifier, program->application().identifier);
        EXPECT_EQ(item.accessibilityIdentifier, u"status"_s);
        EXPECT_TRUE(item.launchVerified());
        // Hidden items lie wholly left of the screen's zero, yet they are still discovered and can
        // be captured.
        EXPECT_EQ(item.frame.value().right() < 0, program != &music);
        EXPECT_TRUE(eventually([&] { return holdsIcon(pictureOf(discover(*program)), *program); }));
    }
}

TEST_F(SectionsOnScreen, AnItemKeepsItsIdentityThroughAMoveAndANewIcon)
{
    const DiscoveredItem before = discover(music);
    const QImage picture = pictureOf(before);
    // Taken before the move and the new icon, to show below that neither makes it stale.
    const auto generation = discovery.environmentGeneration();

    driver.widenForMoves(true);
    dragLeftOf(music, &BoundaryWindows::alwaysHidden);
    run(SectionCommand::collapse);
    music.tell(u"icon star"_s);
    // Waits for the new icon to arrive; comparing identities earlier could pass without it.
    ASSERT_TRUE(eventually([&] { return pictureOf(discover(music)) != picture; }));

    EXPECT_EQ(discover(music).id, before.id);
    // The old identity must lead to the present frame, not to the one recorded before the drag.
    EXPECT_EQ(discovery.freshTarget(before.id, generation, false).item.frame, live.itemOf(music).frame);
}

} // namespace
} // namespace Pellmora::Testing
