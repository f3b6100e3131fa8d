#include <PellmoraApp/Reveal/ShownItemsSwapper.h>

namespace Pellmora {

ShownItemsSwapper::ShownItemsSwapper(Clock& clock, Hooks hooks)
    : m_clock(clock)
    , m_hooks(std::move(hooks))
{
}

void ShownItemsSwapper::swap(QList<ShownItemsSwap::Node> shown, const QList<QUuid>& candidates,
                             std::function<void()> then)
{
    if (busy() || candidates.isEmpty()) {
        m_tasks.start([then = std::move(then)]() -> Task<> { co_return then(); });
        return;
    }
    m_phase = Phase::swapping;
    m_original = std::move(shown);
    m_swap.release(); // The last swap may be the very one that asks for this.
    m_swap = m_tasks.start(swapAside(candidates, std::move(then)));
}

void ShownItemsSwapper::restore()
{
    if (std::exchange(m_phase, Phase::restoring) != Phase::restoring)
        m_tasks.start(putBack());
}

Task<> ShownItemsSwapper::swapAside(QList<QUuid> candidates, std::function<void()> then)
{
    for (const auto& step : ShownItemsSwap::swapSteps(candidates)) {
        if (m_phase != Phase::swapping || !co_await take(step))
            break;
        m_swapped.append(step.id);
    }
    if (m_phase == Phase::swapping)
        m_phase = Phase::resting;
    then();
}

Task<> ShownItemsSwapper::putBack()
{
    co_await m_swap.finished();
    co_await restorePass();
    for (int passes = 1; passes < restorePasses && !m_swapped.isEmpty(); ++passes) {
        co_await m_clock.sleep(restoreRetryDelay);
        co_await restorePass();
    }

    const auto abandoned = std::exchange(m_swapped, {});
    m_original.clear();
    m_phase = Phase::resting;
    if (!abandoned.isEmpty())
        m_hooks.onRestoreAbandoned(static_cast<int>(abandoned.size()));
}

Task<> ShownItemsSwapper::restorePass()
{
    for (const auto& step : ShownItemsSwap::restoreSteps(m_original, m_swapped)) {
        if (!co_await take(step))
            break; // The later steps count on this item being in its place.
        m_swapped.removeAll(step.id);
    }
}

Task<bool> ShownItemsSwapper::take(ShownItemsSwap::Step step)
{
    co_return co_await m_hooks.place(step.id, step.anchor, step.side);
}

} // namespace Pellmora
