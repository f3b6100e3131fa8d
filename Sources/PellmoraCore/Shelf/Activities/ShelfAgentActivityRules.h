#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfActivityScheduler.h>
#include <PellmoraCore/Shelf/Agents/ShelfAgentSnapshot.h>

/// How the coding agents' sessions are listed and how they claim the island.
namespace Pellmora::ShelfAgentActivityRules {

/// An agent waiting for the user outranks one at work or failed, which outranks a finished one.
[[nodiscard]] qint64 priority(ShelfAgentState state);
/// The most recently updated first; sessions updated at the same time keep their order.
[[nodiscard]] std::vector<ShelfAgentSession> ordered(std::vector<ShelfAgentSession> sessions);
/// Claims the island with the state of the most recently updated session; none when every session is idle.
[[nodiscard]] std::optional<ShelfActivityCandidate> candidate(const std::vector<ShelfAgentSession>& sessions);

} // namespace Pellmora::ShelfAgentActivityRules
