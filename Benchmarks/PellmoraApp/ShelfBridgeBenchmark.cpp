// What the central model's work for the shelf costs the main thread: one pass of each loop over a bar of 30 items.

#include <PellmoraApp/Images/MenuBarImageModel.h>
#include <PellmoraApp/Layout/LayoutMirror.h>
#include <PellmoraApp/Power/PowerState.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraApp/Shelf/ShelfCompanionPlacement.h>
#include <PellmoraApp/Shelf/ShelfItemWatch.h>
#include <PellmoraApp/Shelf/ShelfMenuBarPage.h>
#include <Support/App/AppRig.h>

#include <QApplication>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

/// Ten items in each section, every one of them watched, on a screen with a notch.
struct Scene {
    // Puts the bar's items, their stored sections, the watch list and the screen in place before
    // the model starts. A benchmark that creates a Scene outside its loop therefore times work on
    // a running model and not the start itself.
    Scene()
    {
        Configuration configuration;
        configuration.preferences.onboardingCompleted = true;
        for (int number = 0; number < 30; ++number) {
            const QString bundle = u"org.example.app%1"_s.arg(number);
            rig.bar.add(bundle, u"item"_s);
            // The remainder picks the section: items 0, 1 and 2 become always hidden, hidden and
            // visible, and item 3 begins again with always hidden. Neighbours in the order of
            // adding thus belong to different sections.
            const auto region =
                std::array{ItemRegion::alwaysHidden, ItemRegion::hidden, ItemRegion::visible}[number % 3];
            configuration.entries.push_back(Testing::AppRig::entry(bundle, u"item"_s, region));
            // The bar's item, the stored entry and the watched item are tied together by the same
            // pair of bundle and name, so the three have to be spelled alike.
            configuration.preferences.shelf.extras.watchedItems.push_back({bundle, u"item"_s});
        }
        rig.bar.desktop.screens.setScreens({Testing::FakeScreens::screen(1, {0, 0, 1440, 900}, 200)});
        rig.store(configuration);
        rig.start();
    }

    [[nodiscard]] AppModel& model() const { return rig.model(); }

    // Holds the model and the fakes that are handed to the measured objects. The benchmarks
    // declare their Scene first, so that what they measure is destroyed before it.
    Testing::AppRig rig;
};

void listHiddenItemsForTheTray(benchmark::State& state)
{
    Scene scene;
    // A publish overwrites this count and doesn't add to it. The counter reported at the end is
    // thus the length of the last list, which shows whether the page had anything to list.
    std::size_t listed = 0;
    ShelfMenuBarPage page(
        {.secondaryBar = scene.model().secondaryBar(),
         .mirror = scene.model().mirror(),
         .images = scene.model().menuBarImages(),
         .power = scene.model().power(),
         .screens = scene.rig.bar.desktop.screens,
         .cursor = scene.rig.bar.desktop.cursor,
         .clock = scene.rig.bar.clock},
        {.publishEntries = [&](const auto& entries) { listed = entries.size(); }, .publishNote = [](const auto&) {}});
    for (auto _ : state)
        page.publish();
    state.counters["listed"] = double(listed);
}
BENCHMARK(listHiddenItemsForTheTray)->Unit(benchmark::kMicrosecond);

void seatTheCompanion(benchmark::State& state)
{
    Scene scene;
    // The hooks answer with constants and drop what they receive, so the loop's time goes to the
    // measuring and not to a receiver.
    ShelfCompanionPlacement placement({.document = scene.model(),
                                       .mirror = scene.model().mirror(),
                                       .images = scene.model().menuBarImages(),
                                       .power = scene.model().power(),
                                       .accessibility = scene.rig.bar.facilities().accessibility,
                                       .screens = scene.rig.bar.desktop.screens,
                                       .windows = scene.rig.bar.facilities().windows,
                                       .clock = scene.rig.bar.clock},
                                      {.canPresent = [] { return true; },
                                       .side = [] { return ShelfCompanionSide::hidden; },
                                       .publishSide = [](ShelfCompanionSide) {}});
    for (auto _ : state)
        placement.measure();
}
BENCHMARK(seatTheCompanion)->Unit(benchmark::kMicrosecond);

void checkTheWatchedItems(benchmark::State& state)
{
    Scene scene;
    // Nothing in the scene changes between two passes, so the loop times repeated checks of an
    // unchanged bar by one and the same watch.
    ShelfItemWatch watch({.document = scene.model(),
                          .mirror = scene.model().mirror(),
                          .images = scene.model().menuBarImages(),
                          .bindings = scene.model().bindings(),
                          .power = scene.model().power(),
                          .theme = scene.rig.bar.desktop.theme,
                          .screens = scene.rig.bar.desktop.screens,
                          .windows = scene.rig.bar.facilities().windows,
                          .clock = scene.rig.bar.clock},
                         {.canPresent = [] { return true; }, .showUpdate = [](const ShelfItemUpdate&) {}});
    for (auto _ : state)
        watch.check();
}
BENCHMARK(checkTheWatchedItems)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    // QApplication picks its platform plugin while it is constructed, so the variable must be set
    // before that. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
