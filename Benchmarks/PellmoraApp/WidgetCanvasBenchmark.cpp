// How long a frame takes while a card is dragged across a graph of fifty nodes, from the pointer's move until the
// window is drawn. Needs a display: Scripts/desktop build/release/benchmarks/WidgetCanvasBenchmark

#include <PellmoraApp/Settings/SettingsNavigation.h>
#include <PellmoraApp/Widgets/WidgetCommands.h>
#include <PellmoraCore/Widgets/Widget.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraViews/ViewHost.h>
#include <Support/App/SettingsRig.h>
#include <Support/Foundation/Await.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtestmouse.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace Pellmora {
namespace {

constexpr std::size_t nodeCount = 50;
constexpr std::size_t columns = 7;
// Node 8 sits in row 1, column 1, away from the graph's edge. It has links to nodes 1, 7, 9 and
// 15, so moving it means that four links have to follow.
constexpr std::size_t draggedNode = columns + 1;

/// On/off nodes, which have eight sockets each, linked to the next node and to the one below.
void fill(Widget& widget)
{
    for (std::size_t index = 0; index < nodeCount; ++index) {
        // Row by row: node 8 lands at x 270, y 180, and the last one, node 49, at x 20, y 1140 in
        // row 7.
        const std::size_t row = index / columns;
        const std::size_t column = index % columns;
        widget.nodes.push_back({.id = QUuid::createUuid(),
                                .x = static_cast<double>(20 + column * 250),
                                .y = static_cast<double>(20 + row * 160),
                                .kind = WidgetNodeKind::make(WidgetNodeType::onOff)});
        const QUuid node = widget.nodes.back().id;
        // The chain takes no notice of row ends: node 6 links to node 7, which starts the next
        // row. With 49 links along the chain and 43 downwards, the graph has 92.
        if (index >= 1)
            widget.link({{widget.nodes[index - 1].id, u"out"_s}, {node, u"input"_s}});
        if (index >= columns)
            widget.link({{widget.nodes[index - columns].id, u"onOut"_s}, {node, u"on"_s}});
    }
}

void dragCard(benchmark::State& state, double zoom)
{
    Testing::SettingsRig rig;
    AppModel& model = rig.app.start();
    const QUuid id = Testing::await(model.widgets().addWidget(u"Fifty"_s, {})).value();
    model.widgets().updateWidget(id, fill);
    model.navigation().setEditingWidget(id);
    const Testing::ViewDriver view = rig.open(SettingsPage::widgets);
    QQuickWindow& window = *view.host().root().window();
    // The size and the zoom are settled before the header's position is read below, because both
    // can move the card within the window.
    window.setGeometry(0, 40, 1400, 820);
    (void)Testing::eventually([&] { return view.host().root().width() == 1400; });
    view.item(u"widget.canvas.area"_s).setProperty("zoom", zoom);

    const QUuid node = model.configuration().preferences.widgets[id]->nodes[draggedNode].id;
    const QString header = u"widget.node.%1.header"_s.arg(Text::uuidString(node));
    const QPoint start = view.pointIn(header).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, {}, start);

    int drawn = 0;
    // Declared after the count, and so destroyed before it. That cuts the connection while the
    // count still exists, even if the window draws again during the teardown.
    const QObject counter;
    QObject::connect(&window, &QQuickWindow::afterRendering, &counter, [&] { ++drawn; });

    QList<double> frames;
    for (auto _ : state) {
        // The pointer runs round an ellipse that passes through the start, from 0 to 400 pixels to
        // the right and 80 up and down. A step is 0.05 radians, so a round takes about 126 frames.
        // The first step moves it by about 0 and 4 pixels.
        const double angle = static_cast<double>(frames.size() + 1) / 20;
        QElapsedTimer frame;
        frame.start();
        QTest::mouseMove(&window, start + QPointF(200 * (1 - std::cos(angle)), 80 * std::sin(angle)).toPoint());
        // Draws now, and not when the window's timer would ask for it.
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &update);
        QGuiApplication::sync();
        frames.append(static_cast<double>(frame.nsecsElapsed()) / 1e6);
    }
    // After 500 frames the angle is 25, just short of four full rounds, which leaves the pointer
    // about 2 pixels right of the start and 11 above it. A card that followed is therefore not
    // back at its start.
    if (view.pointIn(header).toPoint() == start)
        state.SkipWithError("The card did not follow the pointer.");
    state.counters["frames drawn"] = drawn;
    QTest::mouseRelease(&window, Qt::LeftButton, {}, start);

    std::ranges::sort(frames);
    // With 500 sorted frames these are the entries 250, 495 and 499.
    state.counters["median ms"] = frames[frames.size() / 2];
    state.counters["99th ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst ms"] = frames.back();
}

BENCHMARK_CAPTURE(dragCard, fullSize, 1.0)->Iterations(500)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(dragCard, wholeGraph, 0.5)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora
