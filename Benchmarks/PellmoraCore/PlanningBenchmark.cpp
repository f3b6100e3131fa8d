/*
 * Times the planning of a layout from a wanted order and a shuffled live one, and estimates how
 * the time grows with the number of items. Both orders are built once, outside the timed loop.
 */
#include <PellmoraCore/Layout/Planning/LayoutArrangement.h>

#include <benchmark/benchmark.h>

#include <random>

namespace Pellmora {
namespace {

/// All that the coordinator computes for a shuffled bar before its first move, and the check after its last.
void planShuffledBar(benchmark::State& state)
{
    // The fixed seed gives the same sections and the same shuffle on each run, so that results can
    // be compared.
    std::mt19937 random(1);
    QList<SectionAssignment> wanted(state.range());
    // The two boundaries are shuffled along with the items, so the live order has two nodes more
    // than there are assignments.
    LayoutOrder live{LayoutNodeID::alwaysBoundary(), LayoutNodeID::hiddenBoundary()};
    for (auto& assignment : wanted) {
        assignment.item.runtimeID = QUuid::createUuid();
        assignment.region = static_cast<ItemRegion>(random() % 3);
        live.append(LayoutNodeID::item(assignment.item.runtimeID));
    }
    std::ranges::shuffle(live, random);

    for (auto _ : state) {
        const auto chain = LayoutArrangement::chain(wanted);
        benchmark::DoNotOptimize(LayoutArrangement::crossings(LayoutArrangement::plan(chain, live), live));
        benchmark::DoNotOptimize(LayoutArrangement::pending(chain, live, LayoutArrangement::managed(chain)));
    }
    state.SetComplexityN(state.range());
}

BENCHMARK(planShuffledBar)->RangeMultiplier(10)->Range(10, 1000)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
} // namespace Pellmora
