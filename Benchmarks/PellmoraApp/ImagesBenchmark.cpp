// What the passes over the menu bar's pictures cost the main thread.

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraPlatform/Appearance/MenuBarAppearanceOverlay.h>
#include <PellmoraPlatform/Discovery/MenuBarDiscovery.h>
#include <Support/Desktop/MenuBarRig.h>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

// Times refreshes of one model over sixty items, with its pictures kept or discarded before each
// pass. The setup stays outside the loop and is not counted.
void refreshSixtyItems(benchmark::State& state, bool capturingAnew)
{
    Testing::MenuBarRig rig;
    for (int number = 0; number < 60; ++number)
        rig.add(u"org.example.app%1"_s.arg(number), u"item"_s);
    MenuBarDiscovery discovery(rig.facilities().accessibility, rig.desktop.applications, rig.desktop.permissions,
                               rig.clock);
    // Inspected once, so that all passes see the same items. The model's callback refers to this
    // variable, which must therefore be declared before the model.
    auto items = discovery.inspect(RunningApplication::current(rig.desktop.applications)).items;
    MenuBarImageModel model(rig.facilities(), rig.desktop.facilities(), rig.clock,
                            {.observedItems = [&] { return items; },
                             .onMenuBarWindowsListed = [](const auto&) {},
                             .requestObservation = [] { return false; }});

    for (auto _ : state) {
        // Discarding is inside the timed loop, so its cost is part of the "anew" figure.
        if (capturingAnew)
            model.discardPictures();
        model.refresh();
    }
    // Shows beside the time how many pictures the model holds at the end.
    state.counters["pictures"] = double(model.images().size());
}
BENCHMARK_CAPTURE(refreshSixtyItems, unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refreshSixtyItems, anew, true)->Unit(benchmark::kMillisecond);

void redrawOverlay(benchmark::State& state)
{
    Testing::MenuBarRig rig;
    MenuBarAppearanceOverlay overlay(rig.facilities().overlay, rig.desktop.screens, rig.desktop.theme, rig.clock);
    MenuBarAppearanceStyle style{.tintMode = MenuBarTintMode::gradient,
                                 .shadowEnabled = true,
                                 .borderWidth = 1,
                                 .shapeMode = MenuBarShapeMode::split};
    for (auto _ : state) {
        // Flipping one setting makes each style differ from the one applied just before.
        style.inset = !style.inset;
        overlay.apply({.light = style});
    }
}
BENCHMARK(redrawOverlay)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application is built, so this must come first. No display
    // is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
