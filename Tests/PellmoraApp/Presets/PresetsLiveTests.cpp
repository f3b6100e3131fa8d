/*
 * Takes one preset the whole way from the editor to a real bar and back again. Three sample items
 * are brought to a settled live layout first, with sample 0 hidden. Real clicks and drags then
 * make a preset, apply it and remove it. The bar and the model work in their own time, so the test
 * waits for one arrangement to end before it asks for another.
 */
#include <PellmoraApp/Arrangement/MenuBarStartup.h>
#include <PellmoraApp/Discovery/DiscoveryModel.h>
#include <PellmoraApp/Hub/AppDependencies.h>
#include <PellmoraApp/Hub/AppModel.h>
#include <PellmoraApp/Hub/LiveServices.h>
#include <PellmoraApp/Settings/Window/SettingsWindowController.h>
#include <Support/App/Views/ViewDriver.h>
#include <Support/Foundation/Await.h>
#include <Support/Platform/RunningPellmora.h>

namespace Pellmora::Testing {
namespace {

// Looks the sample up by process ID and names its tile after the discovered title; without a match
// the bare prefix is returned.
QString tileOf(const AppModel& model, const SampleTray& sample)
{
    const auto& items = model.discovery().displayItems();
    const auto item = std::ranges::find(items, sample.processID(), &DiscoveredItem::processID);
    return u"presetEditor.piece."_s + (item != items.end() ? item->title : QString());
}

TEST(LivePresets, OneMadeInTheEditorRearrangesTheRealBar)
{
    // Declared first and so destroyed last, after the window, the model and the bar.
    const QmlWarningGuard warnings;
    const LiveServices services;
    RunningPellmora bar;
    bar.configuration.preferences.layoutMode = LayoutMode::live;
    const SampleTray& hidden = bar.addSample(0, ItemRegion::hidden);
    bar.addSample(1, ItemRegion::visible);
    const SampleTray& visible = bar.addSample(2, ItemRegion::visible);

    AppModel model(services.dependencies());
    ASSERT_TRUE(model.commit(bar.configuration));
    ASSERT_TRUE(eventually([&] { return bar.shown().size() == 3; }));
    model.discovery().setSessionAvailable(true);
    model.discovery().refreshCapabilities();
    // Without the boundaries there is nothing to sort items around, so they are created before the
    // scan.
    model.startup().createBoundariesIfNeeded();
    model.discovery().scan();
    ASSERT_TRUE(bar.comesToShow({1, 2}));
    ASSERT_TRUE(eventually([&] { return !model.editingBlocked(); }));

    SettingsWindowController settings({model}, model.dependencies().views);
    settings.window().present();
    const ViewDriver view(settings.window());
    view.click(u"settings.sidebar.presets"_s);
    view.click(u"presets.new"_s);
    view.drag(tileOf(model, hidden), u"presetEditor.zone.visible"_s);
    // The dropped tile goes in front of its target: sample 2, then 0. Sample 1 is not part of the
    // preset and disappears from view.
    view.drag(tileOf(model, visible), tileOf(model, hidden));
    view.click(u"presetEditor.done"_s);
    view.click(u"presets.row.1.apply"_s);
    ASSERT_TRUE(bar.comesToShow({2, 0}));

    ASSERT_TRUE(eventually([&] { return !model.editingBlocked(); }));
    view.click(u"presets.remove"_s);
    EXPECT_TRUE(bar.comesToShow({1, 2}));
}

} // namespace
} // namespace Pellmora::Testing
