/*
 * Turns the list of agent sessions into a claim on the island and into the sessions to draw, and
 * turns an age in seconds into a coarse count. `candidate` and `pixelSessions` both go through
 * `ordered`, so the latest session leads in each.
 */
#include <PellmoraCore/Shelf/Activities/ShelfAgentActivityRules.h>

#include <algorithm>
#include <cmath>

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
    // This also holds for an empty list, which keeps the `[0]` below within bounds.
    if (std::ranges::all_of(sessions, [](const auto& session) { return session.state == ShelfAgentState::idle; }))
        return std::nullopt;
    // Only the latest session counts: if it is idle and an older one waits, the claim is 0, not 4.
    return ShelfActivityCandidate{.kind = ShelfActivityKind::agents, .priority = priority(ordered(sessions)[0].state)};
}

std::vector<ShelfAgentSession> pixelSessions(const std::vector<ShelfAgentSession>& sessions, bool completed)
{
    std::vector<ShelfAgentSession> inOrder = ordered(sessions);
    if (completed) {
        // The minimum keeps an empty list empty, where a plain resize to 1 would add a default
        // session.
        inOrder.resize(std::min<std::size_t>(inOrder.size(), 1));
        return inOrder;
    }
    const auto keep = [&](auto predicate) {
        std::vector<ShelfAgentSession> kept;
        std::ranges::copy_if(inOrder, std::back_inserter(kept), predicate);
        return kept;
    };
    std::vector<ShelfAgentSession> working =
        keep([](const ShelfAgentSession& session) { return session.state == ShelfAgentState::working; });
    if (!working.empty())
        return working;
    return keep([](const ShelfAgentSession& session) { return session.state != ShelfAgentState::idle; });
}

Elapsed elapsed(double seconds)
{
    const auto rounded = [](double value) { return static_cast<int>(std::round(value)); };
    // NaN fails every comparison, so without its own test it would fall through to the days.
    // Negative ages count as now.
    if (std::isnan(seconds) || seconds < 45)
        return Elapsed::now();
    if (seconds < 90)
        return Elapsed::minutes(1);
    // 3570 / 60 is 59.5 and would round to 60 minutes, so from there on the answer is one hour.
    if (seconds < 3570)
        return Elapsed::minutes(rounded(seconds / 60));
    if (seconds < 3600)
        return Elapsed::hours(1);
    // The limit is 36 hours, and 129600 / 86400 is 1.5, so the smallest count of days is 2.
    if (seconds < 129'600)
        return Elapsed::hours(rounded(seconds / 3600));
    // Beyond any count of days that an int holds the age means nothing more; keep the largest.
    return Elapsed::days(rounded(std::min(seconds / 86'400, 1e9)));
}

} // namespace Pellmora::ShelfAgentActivityRules
