#include <Support/Foundation/Await.h>
#include <Support/Shelf/ShelfModelRig.h>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// A running shelf with what a busy day gives it: agents at work, a full calendar and a waiting approval.
class BusyShelf {
public:
    BusyShelf()
    {
        rig.start([](ShelfPreferences& preferences) { preferences.calendar.enabled = true; });
        ShelfAgentSnapshot agents;
        for (int index = 0; index < 8; ++index) {
            agents.sessions.push_back({.id = QString::number(index),
                                       .state = index % 2 ? ShelfAgentState::working : ShelfAgentState::idle,
                                       .updatedAt = QDateTime::fromSecsSinceEpoch(index)});
        }
        Q_EMIT rig.agents.changed(agents);
        settle(); // the calendars are read once, and then given the day below
        ShelfCalendarSnapshot calendar;
        const QDateTime now = rig.model().now();
        for (int index = 0; index < 30; ++index) {
            calendar.events.push_back({.id = QString::number(index),
                                       .start = now.addSecs(3600 * (index - 1)),
                                       .end = now.addSecs(3600 * index + 1800)});
        }
        rig.model().readings().receiveCalendar(calendar);
    }

    ShelfModelRig rig;
};

/// One tick of the shelf's clock, from the wake-up to the last part that it drives.
void tick(benchmark::State& state)
{
    BusyShelf shelf;
    for (auto _ : state)
        shelf.rig.clock.advance(ShelfModel::tickInterval);
}

/// Choosing the island's activity again from every lasting claim.
void reselect(benchmark::State& state)
{
    BusyShelf shelf;
    for (auto _ : state)
        shelf.rig.model().activities().reselect();
}

/// A handled volume key, from the monitor's report to the panel's notice.
void intake(benchmark::State& state)
{
    BusyShelf shelf;
    for (auto _ : state)
        Q_EMIT shelf.rig.system.eventReported(ShelfSystemEvents::VolumeKeyHandled{});
}

BENCHMARK(tick)->Unit(benchmark::kMicrosecond);
BENCHMARK(reselect)->Unit(benchmark::kMicrosecond);
BENCHMARK(intake)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Pellmora

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
