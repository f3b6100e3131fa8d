/*
 * Plays one chain through on a live desktop: a real click opens a menu, the chosen entry runs a
 * script, and the output becomes a graph that serves as the item's image. The rig supplies the
 * nodes and links, while the model and its host are built here around real status items.
 */
#include <PellmoraCore/Identity/ProductIdentifiers.h>
#include <PellmoraPlatform/Discovery/WindowListing.h>
#include <PellmoraPlatform/StatusItems/WidgetStatusItems.h>
#include <Support/App/WidgetRig.h>
#include <Support/Live/LiveDesktop.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;

TEST(LiveWidgets, AClickOpensAMenuWhoseChoiceRunsAScriptIntoAGraph)
{
    WidgetRig rig;
    const MenuSettings choices{{{QUuid::createUuid(), u"Measure"_s}}};
    const QUuid item = rig.add(menuItem);
    const QUuid popUp = rig.add(menu, choices);
    const QUuid program = rig.add(script, ScriptSettings{.script = u"seq 0 10 100"_s});
    const QUuid chart = rig.add(graph, GraphSettings{.width = 150});
    rig.link(item, "leftClick", popUp, "showMenu");
    rig.link(popUp, qPrintable(WidgetSocketName::menuEntry(choices.entries[0].id)), program, "in");
    rig.link(program, "out", chart, "line1");
    rig.link(chart, "graph", item, "image");

    LiveDesktop desktop;
    const BarWindowListing windows(desktop.menuBar().windows);
    // The host needs a callback before the model exists, and the model needs the host. The pointer
    // closes that circle and must be set before the first click.
    WidgetModel* clicked = nullptr;
    WidgetStatusItems host(
        {desktop.menuBar().statusBar, windows, desktop.facilities().screens, desktop.defaults, desktop.clock},
        {.onClick = [&](QUuid nodeID, WidgetClick click) { clicked->click(nodeID, click); }});
    WidgetModel model({desktop.clock, host, rig.actions, rig.inputs, rig.usage, rig.keys}, rig.hooks());
    clicked = &model;
    // Has to come before trusted(), which can give no seal without the key, and the widget would
    // then not run.
    ASSERT_TRUE(await(model.obtainKey()));
    model.apply(WidgetPreferences({model.trusted(rig.widget)}));
    const auto frame = [&] { return host.observations(ProductIdentifiers::application).at(0).frame.value(); };

    RealInput::click(frame().center());
    desktop.choose(u"Measure"_s);
    // The graph is 150 wide, so an item of that width shows that the image has arrived.
    EXPECT_TRUE(eventually([&] { return frame().width() >= 150; }));
}

} // namespace
} // namespace Pellmora
