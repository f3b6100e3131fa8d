/*
 * Checks the shelf's screen list and full-screen watch against a live X11 session, where wmctrl
 * changes the state of a witness window. Both read the same X11Screens, which is built on the
 * active window. Window changes arrive with a delay, so the test waits for each one before it
 * makes the next.
 */
#include <PellmoraDesktop/Screens/Screens.h>
#include <PellmoraDesktop/Screens/X11Screens.h>
#include <PellmoraDesktop/X11/X11ActiveWindow.h>
#include <PellmoraShelf/Desktop/DesktopShelfWatches.h>
#include <Support/Live/LiveFacilities.h>

namespace Pellmora::Testing {
namespace {

using DesktopShelf = LiveFacilities;

TEST_F(DesktopShelf, TheShelfSeesTheNotchedPrimaryScreenTheFocusAndFullScreenWindows)
{
    MemoryDefaults notched;
    // The notch comes from these defaults, kept apart so that it concerns this test alone.
    notched.set("NotchWidth", 200);
    const X11ActiveWindow activeWindow(*x11);
    const X11Screens screens(*x11, activeWindow, notched);
    const DesktopShelfScreenList list(screens);
    const DesktopShelfFullscreenWatch fullscreen(screens);
    int fullscreenChanges = 0;
    QObject::connect(&fullscreen, &ShelfFullscreenWatch::changed, [&] { ++fullscreenChanges; });

    const auto shown = list.screens();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().frame, QRectF(0, 0, 1440, 900));
    EXPECT_EQ(shown.front().notchWidth, 200);

    const auto witness = startWitness();
    EXPECT_TRUE(eventually([&] { return list.focusedScreen() == shown.front().id; }));
    runProgram("wmctrl", {"-r", ":ACTIVE:", "-b", "add,fullscreen"});
    EXPECT_TRUE(eventually([&] { return fullscreen.activeWindowIsFullscreen(); }));
    runProgram("wmctrl", {"-r", ":ACTIVE:", "-b", "remove,fullscreen"});
    EXPECT_TRUE(eventually([&] { return !fullscreen.activeWindowIsFullscreen(); }));
    EXPECT_EQ(fullscreenChanges, 2);

    // The witness stays behind on workspace 0, so no window has the focus and no screen is named.
    // The switch back restores the workspace for whatever runs next.
    runProgram("wmctrl", {"-s", "1"});
    EXPECT_TRUE(eventually([&] { return !list.focusedScreen(); }));
    runProgram("wmctrl", {"-s", "0"});
}

} // namespace
} // namespace Pellmora::Testing
