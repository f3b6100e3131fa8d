/*
 * Checks that a click on a menu bar item waits for the item to come into view, and fails without
 * activating it if it comes too late or leaves too soon.
 */
#include <PellmoraPlatform/Input/MenuBarItemClicker.h>
#include <PellmoraPlatform/Input/SingleMoveError.h>
#include <Support/Desktop/MenuBarRig.h>
#include <Support/Foundation/Thrown.h>

namespace Pellmora {
namespace {

using namespace Testing;

TEST(MenuBarItemClicker, ClicksOnlyAnItemThatComesOnScreenAndStays)
{
    // Times count from the start of the click. An item shown after 700 ms is still clicked, one
    // shown after 900 ms is too late, and one in view for 130 - 100 = 30 ms is not clicked.
    const struct {
        Duration shownAt, hiddenAt;
        bool clicks;
    } cases[] = {{0ms, 2s, true}, {700ms, 2s, true}, {900ms, 2s, false}, {100ms, 130ms, false}};

    for (const auto& [shownAt, hiddenAt, clicks] : cases) {
        MenuBarRig rig;
        StatusItem& pusher = rig.add("org.example.pusher", "pusher", 5000);
        StatusItem& item = rig.add("org.example.item", "item");
        int activations = 0;
        QObject::connect(&item, &StatusItem::released, [&] { ++activations; });

        MenuBarItemClicker clicker(rig.facilities(), rig.desktop.facilities(), rig.clock);
        Running click(clicker.click(item.windowNumber(), MouseButton::left));
        rig.clock.advance(shownAt);
        pusher.setLength(20);
        // Read while the item is in view, because the pusher's growth moves it away again.
        const auto shownFrame = item.frame();
        rig.clock.advance(hiddenAt - shownAt);
        pusher.setLength(5000);
        rig.clock.advance(1s);

        if (clicks)
            EXPECT_EQ(click.result(), shownFrame);
        else
            EXPECT_EQ(thrown<SingleMoveError>([&] { click.result(); }), SingleMoveError::itemNotOnScreen);
        EXPECT_EQ(activations, clicks ? 1 : 0);
        EXPECT_EQ(rig.desktop.cursor.hideDepth, 0);
    }
}

} // namespace
} // namespace Pellmora
