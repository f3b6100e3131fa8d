/*
 * Builds a graph of nodes once, starts it, and then times left clicks on the single menu item node
 * that feeds the head of each chain.
 */
#include <Support/App/WidgetRig.h>

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

/// A click runs down eleven chains of nine nodes: numbers are drawn, kept in variables and let through gates.
void deliverThroughAHundredNodes(benchmark::State& state)
{
    constexpr int chains = 11;
    constexpr int stages = 3;
    using enum WidgetNodeType;

    Testing::WidgetRig rig;
    const QUuid button = rig.add(menuItem);
    for (int chain = 0; chain < chains; ++chain) {
        // The output that the next stage hangs on: first the button's click, then the gate of the
        // stage before. This is what makes a chain out of the stages.
        std::pair source{button, "leftClick"};
        for (int stage = 0; stage < stages; ++stage) {
            const QUuid dice = rig.add(random);
            const QUuid store = rig.add(variable);
            const QUuid gate = rig.add(onOff);
            rig.link(source.first, source.second, dice, "in");
            rig.link(dice, "out", store, "update");
            rig.link(store, "value", gate, "input");
            source = {gate, "out"};
        }
    }
    rig.run();

    for (auto _ : state)
        rig.model.click(button, WidgetClick::left);
    // The graph has 11 × 3 × 3 = 99 links. The flag multiplies that by the iterations and divides
    // by the time, which gives deliveries per second if a click crosses each link once.
    state.counters["deliveries"] = {static_cast<double>(rig.widget.links.size()),
                                    benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(deliverThroughAHundredNodes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
