/*
 * Checks the editor's geometry and labels as plain functions, then the editor itself through
 * simulated input. The window tests fill a widget through the fixture, open the editor, act on
 * named items and compare the working copy, which changes at once, with the stored file, which
 * follows after a delay. The clock is advanced by hand, so a save happens at a known moment.
 */
#include <PellmoraApp/Sections/SectionModel.h>
#include <PellmoraApp/Widgets/Editor/Canvas/WidgetCanvasGeometry.h>
#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>
#include <PellmoraApp/Widgets/WidgetModel.h>

#include <QDir>

#include "WidgetEditorScene.h"

namespace Pellmora {
namespace {

using namespace Testing;
using enum WidgetNodeType;
using WidgetEditor = WidgetEditorScene;

const QString addTimer = u"widget.library.triggers-0"_s;

TEST(WidgetCanvasGeometry, ALinkGoesToTheNearestInputWithinReachThatTakesIt)
{
    const WidgetNode source{.id = QUuid::createUuid(), .kind = WidgetNodeKind::make(cpuUsage)};
    const WidgetNode target{.id = QUuid::createUuid(), .x = 2000, .y = 50, .kind = WidgetNodeKind::make(menuItem)};
    const Widget widget{.nodes = {source, target}};
    // The canvas reaches 590 past the farthest node, 2000 + 590, while its height stays at 1000
    // for a node at y 50.
    EXPECT_EQ(WidgetCanvasGeometry::canvasSize(widget), QSizeF(2590, 1000));

    // The image input, which takes no number, is at (2000, 93); the text input and a flow input follow.
    const std::pair<QPointF, QString> drops[] = {
        {{1984, 115}, "text"}, {{1983.99, 115}, ""}, {{2000, 93}, ""},          {{2000, 100}, "text"},
        {{2000, 126}, "text"}, {{0, 43}, ""},        {{2000, 127}, "activate"},
    };
    // The drops fit inputs 22 apart, with text at (2000, 115) and activate at (2000, 137). The
    // reach is 16, inclusive: 1984 links and 1983.99 doesn't. At y 100 the image input is nearer
    // but takes no number, so text, 15 away, wins. At 126 both are 11 away and the earlier one
    // wins; at 127 activate is nearer. (0, 43) is as far below the source's corner as 93 is below
    // the target's 50, and a node doesn't link to itself.
    for (const auto& [point, input] : drops) {
        const auto link = WidgetCanvasGeometry::droppedLink(widget, {source.id, u"out"_s}, point);
        EXPECT_EQ(link ? link->to.socket : QString(), input) << point.x() << ", " << point.y();
    }
    // 10.5 rounds up to 11, and -3 is held at the canvas edge, 0.
    EXPECT_EQ(WidgetCanvasGeometry::movedPosition(source, {10.5, -3}), QPointF(11, 0));
}

TEST(WidgetNodePresentation, LabelsSocketsByTheirNode)
{
    // The middle entry is a separator, which has no socket and isn't counted, so the untitled
    // third entry is labelled "Item 2".
    const MenuSettings entries{
        {{QUuid::createUuid(), u"Quit"_s}, {QUuid::createUuid(), {}, true}, {QUuid::createUuid()}}};
    const std::pair<WidgetNodeKind, QString> cases[] = {
        {WidgetNodeKind::make(menu, entries), "Show Menu,Quit,Item 2"},
        {WidgetNodeKind::make(graph, GraphSettings{.lineCount = 2}), "Data 1,Data 2,Graph"},
        {WidgetNodeKind::make(timer), "Start,Stop,Output"},
        {WidgetNodeKind::make(switcher), "Switch,Input,Switched,Output 1,Output 2"},
        {WidgetNodeKind::make(switcher, SwitchSettings{false}), "Switch,Input 1,Input 2,Switched,Output"},
    };
    // Inputs are listed before outputs, which is how the two switcher cases show the setting
    // turning one input and two outputs into two inputs and one output.
    for (const auto& [kind, expected] : cases) {
        QStringList labels;
        for (const auto& side : {kind.inputs(), kind.outputs()}) {
            for (const WidgetSocket& socket : side)
                labels.append(WidgetNodePresentation::label(kind, socket));
        }
        EXPECT_EQ(labels.join(u','), expected);
    }
}

TEST_F(WidgetEditor, SavesAMomentAfterTheLastChange)
{
    const ViewDriver view = openEditor();
    // The second click restarts the delay: by the end of the loop almost two delays have passed
    // since the first click, yet nothing is stored. The one millisecond after the loop then saves
    // both timers together.
    for (int click = 0; click < 2; ++click) {
        view.click(addTimer);
        app.bar.clock.advance(WidgetWorkingCopies::saveDelay - 1ms);
        EXPECT_TRUE(stored().nodes.empty());
    }
    app.bar.clock.advance(1ms);
    ASSERT_EQ(stored().nodes.size(), 2);
    // The second timer is placed at 124 by the library itself, without a drag.
    EXPECT_EQ(stored().nodes[1].x, 124);
    EXPECT_EQ(working(), stored());
    EXPECT_TRUE(model().widgets().isWidgetTrusted(id));
}

TEST_F(WidgetEditor, SavesAtOnceHoweverItIsLeft)
{
    const std::function<void(const ViewDriver&)> exits[] = {
        [](const ViewDriver& view) { view.click(u"widgets.back"_s); },
        [](const ViewDriver& view) { view.click(u"settings.sidebar.general"_s); },
        [this](const ViewDriver&) { close(); },
    };
    // The clock isn't advanced here, so a stored node can only come from the exit itself. The
    // rounds share one widget, so the count grows by one with each.
    for (std::size_t count = 0; const auto& leave : exits) {
        const ViewDriver view = openEditor();
        view.click(addTimer);
        leave(view);
        EXPECT_EQ(stored().nodes.size(), ++count);
    }
}

TEST_F(WidgetEditor, AnEditDuringAnOperationIsSavedAfterItEvenWithTheWindowClosed)
{
    const ViewDriver view = openEditor();
    model().sections().request(SectionCommand::showAll);
    // The operation has to be under way before the click, otherwise closing the window would save
    // the edit at once.
    ASSERT_TRUE(app.advanceUntil([&] { return model().editingBlocked(); }));
    view.click(addTimer);
    close();
    EXPECT_TRUE(stored().nodes.empty());
    // The edit outlives its window in the working copies and is written once the operation has
    // ended and the clock moves on.
    app.finishOperations();
    app.bar.clock.advance(1s);
    EXPECT_EQ(stored().nodes.size(), 1);
}

TEST_F(WidgetEditor, DropsARefusedEditAndClosesWhenItsWidgetGoes)
{
    const ViewDriver view = openEditor();
    view.click(addTimer);
    const QString aside = app.configurationPath() + u".aside"_s;
    // A directory in the place of the configuration file makes the save fail. The edit is then
    // taken back from the working copy and an error is shown.
    ASSERT_TRUE(QFile::rename(app.configurationPath(), aside) && QDir().mkdir(app.configurationPath()));
    app.bar.clock.advance(WidgetWorkingCopies::saveDelay);
    EXPECT_TRUE(working().nodes.empty());
    EXPECT_TRUE(model().errorMessage());

    // rmdir removes only an empty directory, so this also fails if the save left something inside.
    // The file must be back before the reload and the deletion.
    ASSERT_TRUE(QDir().rmdir(app.configurationPath()) && QFile::rename(aside, app.configurationPath()));
    model().reloadConfiguration();
    model().widgets().deleteWidget(id);
    EXPECT_TRUE(eventually([&] { return !model().navigation().editingWidget(); }));
}

TEST_F(WidgetEditor, TheLibraryIsNarrowedBySearchAndCategory)
{
    const ViewDriver view = openEditor();
    const auto offers = [&] {
        return view.allTexts().filter(u"Add node: "_s).replaceInStrings(u"Add node: "_s, QString());
    };
    EXPECT_EQ(offers().size(), 33) << "Every type, with two players";
    view.fill(u"widget.library.search"_s, u"usage"_s);
    EXPECT_EQ(offers(), (QStringList{"CPU Usage", "Memory Usage"}));
    // The search text still holds "usage", so the empty list shows that both filters apply
    // together. Clearing the search leaves the category in force.
    view.choose(u"widget.library.category"_s, u"triggers"_s);
    EXPECT_TRUE(offers().isEmpty());
    view.fill(u"widget.library.search"_s, {});
    EXPECT_EQ(offers(), QStringList{"Timer"});
}

TEST_F(WidgetEditor, LinksAreSelectedDeletedAndDisconnected)
{
    const QUuid ticker = add(timer, {24, 170});
    const QUuid load = add(cpuUsage, {290, 170});
    const QUuid chart = add(graph, {290, 30});
    const QUuid item = add(menuItem, {570, 110});
    const QUuid program = add(script, {290, 290});
    const QUuid choices = add(menu, {24, 400});
    // Six links, two of which end in the item's text input, so that disconnecting that input has
    // more than one link to remove.
    link(ticker, "out", load, "in");
    link(load, "out", chart, "line1");
    link(load, "out", item, "text");
    link(chart, "graph", item, "image");
    link(program, "out", item, "text");
    link(ticker, "out", choices, "showMenu");
    const ViewDriver view = openEditor();
    model().widgets().runtime().report(program, u"The script ended with status 127: command not found."_s);
    const auto midway = [&](const QString& from, const QString& to) {
        return (view.pointIn(from) + view.pointIn(to)) / 2;
    };

    // The midpoint between two sockets lies on the link drawn between them, and 14 points lower is
    // already off it. The second click therefore clears the selection, and Delete has nothing to
    // act on.
    const QPointF first = midway(cardPart(ticker, "output.out"), cardPart(load, "input.in"));
    view.clickAt(first);
    view.clickAt(first + QPointF(0, 14));
    view.press(Qt::Key_Delete);
    EXPECT_EQ(working().links.size(), 6) << "A click beside a link selects none";
    view.clickAt(first);
    Gallery::capture(view, u"widget-editor"_s);
    view.press(Qt::Key_Delete);
    EXPECT_EQ(working().targets({ticker, u"out"_s}), (std::vector<WidgetPort>{{choices, u"showMenu"_s}}));

    view.clickAt(midway(cardPart(chart, "output.graph"), cardPart(item, "input.image")), Qt::RightButton);
    view.click(u"widget.link.delete"_s);
    EXPECT_TRUE(working().targets({chart, u"graph"_s}).empty());

    view.click(cardPart(item, "input.text"), Qt::RightButton);
    view.click(u"widget.input.disconnect"_s);
    // Of six links, Delete took one, the context menu one and disconnecting the text input two.
    // Left are load to chart and timer to menu.
    EXPECT_EQ(working().links.size(), 2);

    // Deleting a node takes its links with it, here the one from load, so just timer to menu
    // remains.
    view.click(cardPart(chart, "delete"));
    EXPECT_EQ(working().links.size(), 1);
}

TEST_F(WidgetEditor, ADragOutlastsAnEditAndCountsInCanvasPointsAtEveryZoom)
{
    const QUuid load = add(cpuUsage, {100, 100});
    const QUuid item = add(menuItem, {500, 100});
    const ViewDriver view = openEditor();
    // Asks for 0.3 but gets 0.5, the smallest zoom, as the distances below show.
    QMetaObject::invokeMethod(&view.item(u"widget.canvas.area"_s), "zoomTo", Q_ARG(QVariant, 0.3),
                              Q_ARG(QVariant, QPointF()));

    const QPointF start = view.pointIn(cardPart(load, "header"));
    view.mouseDown(start);
    view.moveTo(start + QPointF(10, 10));
    // Changes the dragged node's widget between press and release; the drag must carry on from
    // where it began.
    model().widgets().updateWidget(id, [](Widget& widget) { widget.nodes[0].title = u"Renamed"_s; });
    view.moveTo(start + QPointF(20, 40));
    view.mouseUp(start + QPointF(20, 40));
    // A drag of (20, 40) on screen is (40, 80) on the canvas at zoom 0.5, added to (100, 100).
    EXPECT_EQ(QPointF(working().nodes[0].x, working().nodes[0].y), QPointF(140, 180));

    // Letting go 5 points short on screen is 10 on the canvas, still within the reach of 16.
    const QPointF input = view.pointIn(cardPart(item, "input.text"));
    view.mouseDown(view.pointIn(cardPart(load, "output.out")));
    view.moveTo(input - QPointF(5, 0));
    Gallery::capture(view, u"widget-editor-linking"_s);
    view.mouseUp(input - QPointF(5, 0));
    EXPECT_EQ(working().links, (std::vector<WidgetLink>{{{load, u"out"_s}, {item, u"text"_s}}}));
}

TEST_F(WidgetEditor, WorksByKeyboard)
{
    const QUuid load = add(cpuUsage, {100, 100});
    const ViewDriver view = openEditor();
    view.tabTo(u"widget.library.search"_s);
    view.type(u"timer"_s);
    // The entry keeps its number within its section while the search hides others, so it is still
    // utility-1.
    view.tabTo(u"widget.library.utility-1"_s);
    view.press(Qt::Key_Space);
    ASSERT_EQ(working().nodes.size(), 2);

    view.tabTo(cardPart(load, "settings"));
    view.press(Qt::Key_Space);
    ASSERT_TRUE(view.has(u"widget.settings.title"_s));
    view.tabTo(u"widget.settings.title"_s);
    view.type(u"Load"_s);
    // Escape closes the panel without losing the title, though Return was not pressed.
    view.press(Qt::Key_Escape);
    EXPECT_FALSE(view.has(u"widget.settings.title"_s));
    EXPECT_EQ(working().nodes[0].title, u"Load"_s);

    view.tabTo(cardPart(load, "delete"));
    view.press(Qt::Key_Space);
    EXPECT_EQ(working().nodes.size(), 1);
}

} // namespace
} // namespace Pellmora
