/*
 * Drives the settings window with real input against a running bar of three sample tray items, and
 * watches what the bar then shows. The fixture commits a live layout, waits for the samples,
 * creates the boundaries and scans, until samples 1 and 2 are the ones in view. The tests then
 * build a preset or a trigger through the editors and wait for the bar to follow. Everything
 * outside the process takes its own time, so state is awaited and not read once.
 */
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <PellmoraApp/Shell/SettingsPageFactory.h>
#include <PellmoraDesktop/Applications/RunningApplications.h>
#include <PellmoraDesktop/Session/DesktopFacilities.h>
#include <Support/Foundation/Await.h>
#include <Support/Platform/RunningPellmora.h>
#include <Support/Views/ViewDriver.h>

namespace Pellmora::Testing {
namespace {

// Matches the tile to the sample by process ID, since the tile is named after the title that
// discovery found. If the sample has not been discovered, only the bare prefix comes back, which
// names no item.
QString tileOf(const AppModel& model, const SampleTray& sample)
{
    const auto& items = model.discovery().displayItems();
    const auto item = std::ranges::find(items, sample.processID(), &DiscoveredItem::processID);
    return u"presetEditor.piece."_s + (item != items.end() ? item->title : QString());
}

/// The settings window over the live model, with real input. Sample 0 is hidden, and 1 and 2 are visible.
class LiveEditors : public testing::Test {
protected:
    void SetUp() override
    {
        // The preferences are changed in the configuration first and reach the model with the
        // commit below.
        bar.configuration.preferences.layoutMode = LayoutMode::live;
        bar.configuration.preferences.advanced.temporaryShowDuration = 0;
        ASSERT_TRUE(model.commit(bar.configuration));
        // All three samples must be in the bar before discovery starts, as the scan below is what
        // finds them.
        ASSERT_TRUE(eventually([&] { return bar.shown().size() == 3; }));
        model.discovery().setSessionAvailable(true);
        model.discovery().refreshCapabilities();
        // The boundaries have to exist before items can be sorted to either side of them; sample 0
        // leaves the view after that.
        model.startup().createBoundariesIfNeeded();
        model.discovery().scan();
        ASSERT_TRUE(bar.comesToShow({1, 2}));
        // The right items can be in view while the arrangement is still finishing, and edits are
        // refused until it is over.
        ASSERT_TRUE(eventually([&] { return !model.editingBlocked(); }));
        settings->window().present();
    }

    // Members are destroyed in reverse order: the window goes before the model it shows, and the
    // model before the bar and the services it was built from.
    const QmlWarningGuard warnings;
    const LiveServices services;
    RunningPellmora bar;
    const SampleTray& hidden = bar.addSample(0, ItemRegion::hidden);
    const SampleTray& middle = bar.addSample(1, ItemRegion::visible);
    const SampleTray& visible = bar.addSample(2, ItemRegion::visible);
    AppModel model{services.dependencies()};
    const std::unique_ptr<SettingsWindowController> settings =
        makeSettingsWindow(SettingsContext{model}, model.dependencies().views);
};

TEST_F(LiveEditors, APresetMadeInTheEditorRearrangesTheRealBar)
{
    const ViewDriver view(settings->window());
    view.click(u"settings.sidebar.presets"_s);
    view.click(u"presets.new"_s);
    view.drag(tileOf(model, hidden), u"presetEditor.zone.visible"_s);
    // Dropping a tile on another puts it in front, so sample 2 comes before sample 0. Sample 1 is
    // not placed in the preset and leaves the view, which gives {2, 0}.
    view.drag(tileOf(model, visible), tileOf(model, hidden));
    view.click(u"presetEditor.done"_s);
    view.click(u"presets.row.1.apply"_s);
    ASSERT_TRUE(bar.comesToShow({2, 0}));

    // Removing the preset starts another arrangement, so the one from applying it has to end
    // first.
    ASSERT_TRUE(eventually([&] { return !model.editingBlocked(); }));
    view.click(u"presets.remove"_s);
    EXPECT_TRUE(bar.comesToShow({1, 2}));
}

TEST_F(LiveEditors, ATriggerMadeInTheEditorShowsAnItemWhileItsApplicationRuns)
{
    ChildProcess application(u"xlogo"_s);
    // The application must be known as running before the editor can offer it for the condition.
    ASSERT_TRUE(eventually([&] { return model.desktop().applications.findByIdentifier(u"xlogo"_s).has_value(); }));
    // The new program may have put its own window in front, so the settings window is presented
    // again before it receives input.
    settings->window().present();

    const ViewDriver view(settings->window());
    view.click(u"settings.sidebar.triggers"_s);
    view.click(u"triggers.add"_s);
    view.click(u"trigger.items"_s);
    view.click(u"itemPicker.%1/status"_s.arg(SampleApplication::numbered(0).identifier));
    view.press(Qt::Key_Return);
    view.choose(u"triggers.addCondition"_s, u"app"_s);
    view.choose(u"trigger.app.application"_s, u"xlogo"_s);
    view.click(u"trigger.done"_s);
    // The condition already holds when the trigger is saved, so it fires without the application
    // being started anew.
    ASSERT_TRUE(bar.comesToShow({0, 1, 2}));
    EXPECT_TRUE(view.property(u"triggers.row.3.fired"_s, "fired").toBool());

    application.terminate();
    // Once the application has ended the trigger lets go of sample 0, which returns to its hidden
    // section.
    EXPECT_TRUE(bar.comesToShow({1, 2}));
}

} // namespace
} // namespace Pellmora::Testing
