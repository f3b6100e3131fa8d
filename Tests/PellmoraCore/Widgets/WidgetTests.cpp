/*
 * Checks a widget as a graph of nodes and links: what can be linked, what happens to links when a
 * node or socket goes, and what survives being written to JSON and read back. The tests build
 * their graphs from default nodes and connect them through link, which refuses what doesn't fit.
 */
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraCore/Widgets/WidgetItemKey.h>
#include <PellmoraFoundation/Json/Coding.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using enum WidgetNodeType;

// Returns the id by value, since a reference into the nodes could dangle once the next one is
// added. The x of 0.1 has no exact binary form, so a round trip also shows that no digits get
// lost.
QUuid add(Widget& widget, WidgetNodeType type)
{
    return widget.nodes
        .emplace_back(WidgetNode{.id = QUuid::createUuid(), .x = 0.1, .kind = WidgetNodeKind::make(type)})
        .id;
}

TEST(Widget, EveryTypeOfNodeSurvivesARoundTrip)
{
    Widget widget{.id = QUuid::createUuid(), .seal = u"00"_s};
    for (const WidgetNodeType type : allCases<WidgetNodeType>())
        add(widget, type);
    EXPECT_EQ(widget.nodes.back().kind.type(), nowPlaying);
    EXPECT_EQ(Json::decode<Widget>(Json::encode(widget)), widget);
}

TEST(Widget, AnUnknownNodeGoesWithItsLinks)
{
    Widget widget{.id = QUuid::createUuid()};
    const QUuid source = add(widget, timer);
    ASSERT_TRUE(widget.link({{source, u"out"_s}, {add(widget, beep), u"in"_s}}));
    ASSERT_TRUE(widget.link({{source, u"out"_s}, {add(widget, delay), u"in"_s}}));
    // Renaming the type in the written text stands for a node this program doesn't know. The timer
    // and the delay remain, along with the link between them.
    const auto read = Json::decode<Widget>(Json::encode(widget).replace("beep", "honk"));
    EXPECT_EQ(read.nodes.size(), 2U);
    EXPECT_EQ(read.links, std::vector{widget.links[1]});
}

TEST(Widget, LinksOnlySocketsThatFit)
{
    const std::tuple<WidgetNodeType, const char*, WidgetNodeType, const char*, bool> cases[] = {
        {script, "out", beep, "in", false},        {random, "out", beep, "in", true},
        {timer, "out", graph, "line1", true},      {timer, "out", graph, "line2", false},
        {graph, "graph", menuItem, "image", true}, {graph, "graph", menuItem, "text", false},
        {beep, "in", beep, "in", false},           {graph, "graph", onOff, "input", true},
    };
    for (const auto& [source, output, target, input, fits] : cases) {
        Widget widget;
        const WidgetLink wire{{add(widget, source), QString::fromUtf8(output)},
                              {add(widget, target), QString::fromUtf8(input)}};
        EXPECT_EQ(widget.link(wire), fits) << output << " to " << input;
        // A second try fails in either case: a wire that fits is already there, and one that
        // doesn't fit is refused again.
        EXPECT_FALSE(widget.link(wire));
    }
}

TEST(Widget, ASocketThatIsTakenAwayLosesItsLinks)
{
    Widget widget;
    const QUuid fork = add(widget, switcher);
    const QUuid sink = add(widget, beep);
    widget.link({{fork, u"output1"_s}, {sink, u"in"_s}});
    widget.link({{fork, u"output2"_s}, {sink, u"in"_s}});
    // updateNode also drops links whose socket the new settings no longer offer. With
    // switchesOutputs off there is no output2, so that link goes and the one from output1 stays.
    widget.updateNode(fork, [](WidgetNode& node) { node.kind.settings<SwitchSettings>()->switchesOutputs = false; });
    ASSERT_EQ(widget.links.size(), 1U);
    EXPECT_EQ(widget.links[0].from.socket, u"output1"_s);
}

TEST(GraphSettings, IsBroughtIntoItsLimitsWhenRead)
{
    const auto read = Json::decode<GraphSettings>(
        R"({"style": 4, "dataPoints": 101, "width": 10, "lineCount": 0, "lines": [{}, {"inverted": true}]})");
    EXPECT_EQ(read, (GraphSettings{.dataPoints = 100, .width = 16, .lines = {{{.inverted = true}}}}));
    // A fraction where a whole number belongs is an error, unlike the 101 above, which is merely
    // brought down to 100.
    EXPECT_THROW((void)Json::decode<GraphSettings>(R"({"dataPoints": 12.5})"), Json::DecodingError);
}

TEST(MenuSettings, AStoredMenuWithoutEntriesReadsTheSameEachTime)
{
    // Entries filled in by default must not get random ids, or two readings of the same text would
    // differ.
    for (const char* stored : {R"({"type": "menu"})", R"({"type": "menu", "settings": {}})"})
        EXPECT_EQ(Json::decode<WidgetNodeKind>(stored), Json::decode<WidgetNodeKind>(stored));
}

TEST(WidgetItemKey, NamesItsNodeAndNothingElse)
{
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(WidgetItemKey::nodeID(WidgetItemKey::key(id).toLower()), id);
    EXPECT_EQ(WidgetItemKey::nodeID(u"pellmora.widget."_s), std::nullopt);
}

} // namespace
} // namespace Pellmora
