#pragma once

#include <PellmoraCore/Reveal/ShownItemsSwap.h>
#include <PellmoraFoundation/Clock.h>
#include <PellmoraFoundation/Hook.h>
#include <PellmoraFoundation/Tasks/TaskScope.h>

namespace Pellmora {

/// Moves shown items aside, one at a time, to make room for revealed ones, and puts them back afterwards.
class ShownItemsSwapper {
public:
    static constexpr auto restoreRetryDelay = 5s;
    static constexpr int restorePasses = 3;

    /// What it asks of its owner.
    struct Hooks {
        /// Makes one move; true when the item landed.
        Hook<Task<bool>(QUuid id, ShownItemsSwap::Anchor anchor, RelocationSide side)> place;
        Hook<void(int itemsLeftAside)> onRestoreAbandoned;
    };

    ShownItemsSwapper(Clock& clock, Hooks hooks);

    /// The items that stand aside now, in the order of moving.
    [[nodiscard]] const QList<QUuid>& swapped() const { return m_swapped; }
    [[nodiscard]] bool busy() const { return m_phase != Phase::resting || !m_swapped.isEmpty(); }

    /// Moves nothing while busy. `then` is called from the event loop in any case.
    void swap(QList<ShownItemsSwap::Node> shown, const QList<QUuid>& candidates, std::function<void()> then);

    /// A swap in progress finishes the move that it is making, and no more.
    void restore();

private:
    enum class Phase { resting, swapping, restoring };

    Task<> swapAside(QList<QUuid> candidates, std::function<void()> then);
    Task<> putBack();
    Task<> restorePass();
    Task<bool> take(ShownItemsSwap::Step step);

    Clock& m_clock;
    Hooks m_hooks;
    Phase m_phase = Phase::resting;
    QList<ShownItemsSwap::Node> m_original;
    QList<QUuid> m_swapped;
    TaskHandle m_swap;
    TaskScope m_tasks;
};

} // namespace Pellmora
