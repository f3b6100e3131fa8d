/*
 * Runs the image model against two real tray programs and checks the pictures that it publishes.
 * Each attempt scans the bar, keeps the two programs' items and refreshes the model, and the test
 * polls until two differing pictures are there. It then pushes both items off the screen and
 * expects the same pictures by hash.
 */
#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraDesktop/MenuBar/StatusBar.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <PellmoraPlatform/Images/ImageContent.h>
#include <Support/Foundation/Await.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/SampleTray.h>
#include <Support/Live/ScreenPixels.h>

#include <gmock/gmock.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(MenuBarImages, RealProgramsHaveTheirOwnPicturesOnScreenAndOff)
{
    LiveDesktop live;
    const SampleTray one(0), two(1);
    const auto desktop = live.facilities();
    MenuBarDiscovery discovery(live.menuBar().accessibility, desktop.applications, desktop.permissions, live.clock);
    QList<DiscoveredItem> items;
    MenuBarImageModel model(live.menuBar(), desktop, live.clock,
                            {.observedItems = [&] { return items; },
                             .onMenuBarWindowsListed = [](const auto&) {},
                             .requestObservation = [] { return false; }});

    const auto bothArePictured = [&] {
        model.invalidate();
        model.recordItemWindowMoves();
        items = discovery.inspect(RunningApplication::current(desktop.applications)).items;
        // Other programs may have items on the bar too; with them in the list, the count of two
        // and the indexes in hashes() would not fit.
        items.removeIf([](const DiscoveredItem& item) { return !item.bundleIdentifier.startsWith(u"org.example."); });
        model.refresh();
        return model.images().size() == 2;
    };
    const auto hashes = [&] {
        return std::pair(ImageContent::contentHash(model.image(items[0])->image),
                         ImageContent::contentHash(model.image(items[1])->image));
    };

    // The order matters: hashes() dereferences both pictures, so it runs once bothArePictured()
    // has found two.
    ASSERT_TRUE(eventually([&] { return bothArePictured() && hashes().first != hashes().second; }));
    const auto onScreen = hashes();
    EXPECT_TRUE(
        eventually([&] { return qAbs(ScreenPixels::colorAt({720, 14}).value() - model.backdrop()->value()) < 8; }));

    live.defaults.set(StatusBar::positionKey(u"Wide"_s), 0);
    // An item 10,000 wide shoves the others past the left edge, so their frames end below zero.
    const auto wide = live.menuBar().statusBar.addItem(10'000);
    wide->setAutosaveName(u"Wide"_s);
    ASSERT_TRUE(eventually(bothArePictured));
    EXPECT_LT(model.liveFrame(items[0])->right(), 0);
    EXPECT_EQ(hashes(), onScreen);
}

} // namespace
} // namespace Pellmora
