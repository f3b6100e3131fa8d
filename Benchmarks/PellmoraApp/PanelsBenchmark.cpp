// How long the secondary bar and the search panel take to their first frame, with thirty hidden items. Needs a display,
// and a process for each panel, since only the first showing finds the view engine cold:
// Scripts/desktop build/release/benchmarks/PanelsBenchmark --benchmark_filter=search

#include <PellmoraApp/Search/MenuBarSearchPanel.h>
#include <PellmoraApp/SecondaryBar/SecondaryBar.h>
#include <PellmoraViews/ViewPanel.h>
#include <Support/App/AppRig.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

constexpr int hiddenItems = 30;

/// Shows the panel, or hides it.
using Toggle = ViewPanel& (*)(AppModel&);

ViewPanel& secondaryBar(AppModel& model)
{
    model.statusActions().toggleSecondaryBar();
    return model.secondaryBar().panel().host();
}

ViewPanel& search(AppModel& model)
{
    model.statusActions().toggleSearch();
    return model.search().host();
}

double secondsToShow(Toggle toggle, AppModel& model)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QObject::connect(toggle(model).root().window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = toSeconds(Duration(timer.nsecsElapsed()));

    toggle(model);
    QTimer::singleShot(50ms, &loop, &QEventLoop::quit);
    loop.exec();
    return seconds;
}

void show(benchmark::State& state, Toggle toggle)
{
    Testing::AppRig rig;
    Configuration configuration;
    configuration.preferences.onboardingCompleted = true;
    configuration.preferences.bar.optionClickScope = OptionClickScope::allHidden;
    for (int number = 0; number < hiddenItems; ++number) {
        const QString name = u"item%1"_s.arg(number);
        rig.bar.add(u"org.example."_s + name, name);
        configuration.entries.push_back(rig.entry(u"org.example."_s + name, name, ItemRegion::hidden));
    }
    rig.store(configuration);
    AppModel& model = rig.start();

    state.counters["first ms"] = 1000 * secondsToShow(toggle, model);
    for (auto _ : state)
        state.SetIterationTime(secondsToShow(toggle, model));
}

BENCHMARK_CAPTURE(show, secondaryBar, secondaryBar)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(show, search, search)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora
