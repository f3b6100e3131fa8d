#pragma once

#include <PellmoraCore/Triggers/Trigger.h>

/// Looks up and edits a list of triggers by their ids.
namespace Pellmora::TriggerList {

/// The first with that id, or null.
[[nodiscard]] auto* find(auto& triggers, QUuid id)
{
    const auto found = std::ranges::find(triggers, id, &Trigger::id);
    return found == triggers.end() ? nullptr : &*found;
}

/// Replaces the trigger with the same id in its place, or else appends.
inline void store(std::vector<Trigger>& triggers, Trigger trigger)
{
    if (Trigger* stored = find(triggers, trigger.id))
        *stored = std::move(trigger);
    else
        triggers.push_back(std::move(trigger));
}

inline void remove(std::vector<Trigger>& triggers, QUuid id)
{
    std::erase_if(triggers, [&](const Trigger& trigger) { return trigger.id == id; });
}

} // namespace Pellmora::TriggerList
