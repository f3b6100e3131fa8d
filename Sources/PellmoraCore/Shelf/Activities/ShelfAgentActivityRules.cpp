#include <PellmoraCore/Shelf/Activities/ShelfAgentActivityRules.h>

#include <algorithm>

namespace Pellmora::ShelfAgentActivityRules {

qint64 priority(ShelfAgentState state)
{
    switch (state) {
    case ShelfAgentState::waiting: return 4;
    case ShelfAgentState::working:
    case ShelfAgentState::error: return 3;
    case ShelfAgentState::done: return 1;
    case ShelfAgentState::idle: return 0;
    }
    return 0;
}

std::vector<ShelfAgentSession> ordered(std::vector<ShelfAgentSession> sessions)
{
    std::ranges::stable_sort(sessions, std::ranges::greater(), &ShelfAgentSession::updatedAt);
    return sessions;
}

std::optional<ShelfActivityCandidate> candidate(const std::vector<ShelfAgentSession>& sessions)
{
    if (std::ranges::all_of(sessions, [](const auto& session) { return session.state == ShelfAgentState::idle; }))
        return std::nullopt;
    return ShelfActivityCandidate{.kind = ShelfActivityKind::agents, .priority = priority(ordered(sessions)[0].state)};
}

} // namespace Pellmora::ShelfAgentActivityRules
