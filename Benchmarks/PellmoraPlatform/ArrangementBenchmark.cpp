// Reverses thirty items of real tray programs on a private desktop, and compares the time with the deliberate waits.

#include <PellmoraFoundation/Tasks/TaskScope.h>
#include <Support/Foundation/TestEnvironment.h>
#include <Support/Live/LiveDesktop.h>
#include <Support/Live/SampleTray.h>
#include <Support/Platform/LayoutStack.h>

#include <QApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <deque>

namespace Pellmora {
namespace {

using namespace Testing;

constexpr int itemCount = 30;

/// The boundaries widen and narrow once. One item stays; each other has a pause before its drop and two reads after it.
constexpr auto deliberateWaits = 500ms + (itemCount - 1) * (25ms + 2 * 5ms) + 200ms;

/// On a plain event loop, as in the program: the polling of the tests' own `await` would blur the timers.
LayoutResult runOnEventLoop(Task<LayoutResult> task)
{
    LayoutResult result;
    QEventLoop loop;
    TaskScope scope;
    scope.start([&]() -> Task<> {
        result = co_await std::move(task);
        loop.quit();
    });
    loop.exec();
    return result;
}

void reverseThirtyItems(benchmark::State& state)
{
    LiveDesktop live;
    std::deque<SampleTray> trays;
    for (int number = 0; number < itemCount; ++number)
        live.itemOf(trays.emplace_back(number));
    LayoutStack stack(live.menuBar(), live.facilities(), live.defaults, live.clock);
    QString items = stack.text();

    Duration total{};
    for (auto _ : state) {
        std::ranges::reverse(items);
        const auto began = live.clock.now();
        const auto result = runOnEventLoop(stack.arrange("[|" + items));
        total += live.clock.now() - began;
        if (result.verifiedSteps != itemCount - 1 || stack.text() != "[|" + items)
            state.SkipWithError("The bar was not reversed.");
    }
    state.counters["timesTheWaits"] = toSeconds(total) / toSeconds(state.iterations() * deliberateWaits);
}

BENCHMARK(reverseThirtyItems)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    Pellmora::Testing::moveToPrivateDesktop(argv);
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
