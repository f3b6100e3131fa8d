/*
 * Checks, with the app's windows running, that a shelf settings request from the model shows the
 * settings window, not visible before, and turns it to the varnook page.
 */
#include <PellmoraApp/Hub/WindowRequests.h>
#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <Support/App/WindowsRig.h>

namespace Pellmora::Testing {
namespace {

class ShelfWindows : public testing::Test, public WindowsRig {};

TEST_F(ShelfWindows, TheShelfOpensTheSettingsAtItsOwnPage)
{
    start();
    ASSERT_FALSE(windows().isSettingsVisible());
    Q_EMIT model().windowRequests().shelfSettingsRequested();
    EXPECT_TRUE(eventually([&] { return windows().isSettingsVisible(); }));
    EXPECT_EQ(model().navigation().page(), SettingsPage::varnook);
}

} // namespace
} // namespace Pellmora::Testing
