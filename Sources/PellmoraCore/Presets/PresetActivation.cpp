/*
 * Keeps a stack of the firings in effect and works out from it which preset should be applied now.
 * Each `reconcile()` first forgets overridden firings that have stopped, then unwinds stopped ones
 * from the stack, then pushes new ones, passing the current preset along from step to step. The
 * caller applies the resulting change and hands in the applied preset next time.
 */
#include <PellmoraCore/Presets/PresetActivation.h>

#include <algorithm>

namespace Pellmora {

namespace {

bool holds(const std::vector<PresetActivation::Firing>& firings, const PresetActivation::Firing& firing)
{
    return std::ranges::find(firings, firing) != firings.end();
}

} // namespace

std::optional<PresetActivation::Change> PresetActivation::reconcile(const std::vector<Firing>& firing,
                                                                    std::optional<QUuid> applied)
{
    std::erase_if(m_overridden, [&](const Firing& overridden) { return !holds(firing, overridden); });
    // Dropping comes before pushing. If A stops and B starts in the same call, the preset from
    // before A is restored first, so that one is remembered in `m_before` and not A's.
    const auto current = pushStarted(firing, dropStopped(firing, applied));
    if (current == applied)
        return std::nullopt;
    return Change{current};
}

void PresetActivation::relinquish()
{
    // These firings may still be going on, and off the stack they would look new to
    // `pushStarted()`. Listing them as overridden holds them back.
    m_overridden.insert(m_overridden.end(), m_stack.begin(), m_stack.end());
    m_stack.clear();
    m_before.reset();
}

void PresetActivation::reset()
{
    *this = {};
}

std::optional<QUuid> PresetActivation::dropStopped(const std::vector<Firing>& firing, std::optional<QUuid> current)
{
    while (!m_stack.empty() && !holds(firing, m_stack.back())) {
        const bool wasInEffect = current == m_stack.back().preset;
        m_stack.pop_back();
        // The preset falls back only if the stopped firing's own was applied; another one stays.
        // With A and B stacked and both stopped, it goes from B's to A's, then to `m_before`.
        if (wasInEffect)
            current = m_stack.empty() ? m_before : m_stack.back().preset;
    }
    // Firings that stopped further down leave without a change, since the one on top is still in
    // effect.
    std::erase_if(m_stack, [&](const Firing& stacked) { return !holds(firing, stacked); });
    if (m_stack.empty())
        m_before.reset();
    return current;
}

std::optional<QUuid> PresetActivation::pushStarted(const std::vector<Firing>& firing, std::optional<QUuid> current)
{
    for (const Firing& started : firing) {
        if (holds(m_stack, started) || holds(m_overridden, started))
            continue;
        if (m_stack.empty())
            m_before = current;
        m_stack.push_back(started);
        current = started.preset;
    }
    return current;
}

} // namespace Pellmora
