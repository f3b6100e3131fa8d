#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfActivityScheduler.h>
#include <PellmoraCore/Shelf/Agents/ShelfAgentSnapshot.h>

/// How the coding agents' sessions are listed, drawn and aged, and how they claim the island.
namespace Pellmora::ShelfAgentActivityRules {

/// An agent waiting for the user outranks one at work or failed, which outranks a finished one.
[[nodiscard]] qint64 priority(ShelfAgentState state);
/// The most recently updated first; sessions updated at the same time keep their order.
[[nodiscard]] std::vector<ShelfAgentSession> ordered(std::vector<ShelfAgentSession> sessions);
/// Claims the island with the state of the most recently updated session; none when every session is idle.
[[nodiscard]] std::optional<ShelfActivityCandidate> candidate(const std::vector<ShelfAgentSession>& sessions);
/// The sessions drawn as pixels, in display order: just the latest one right after a session completed; otherwise the
/// working ones, or failing those every one that is not idle.
[[nodiscard]] std::vector<ShelfAgentSession> pixelSessions(const std::vector<ShelfAgentSession>& sessions,
                                                           bool completed);

/// How long ago, in the coarse words of the agent card.
struct Elapsed {
    enum class Unit { now, minutes, hours, days };
    Unit unit = Unit::now;
    int count = 0;

    [[nodiscard]] static Elapsed now() { return {}; }
    [[nodiscard]] static Elapsed minutes(int count) { return {Unit::minutes, count}; }
    [[nodiscard]] static Elapsed hours(int count) { return {Unit::hours, count}; }
    [[nodiscard]] static Elapsed days(int count) { return {Unit::days, count}; }

    friend bool operator==(const Elapsed&, const Elapsed&) = default;
};

[[nodiscard]] Elapsed elapsed(double seconds);

} // namespace Pellmora::ShelfAgentActivityRules
