#pragma once

#include <PellmoraFoundation/Enumeration.h>

#include <QDateTime>

#include <vector>

/// What the coding agents report to the shelf: their sessions and the approvals they wait for.
namespace Pellmora {

enum class ShelfAgentKind { codex, claudeCode };
constexpr auto rawValues(ShelfAgentKind)
{
    return RawValues{"codex", "claudeCode"};
}

enum class ShelfAgentState { working, waiting, idle, error, done };
constexpr auto rawValues(ShelfAgentState)
{
    return RawValues{"working", "waiting", "idle", "error", "done"};
}

struct ShelfAgentSession {
    QString id{};
    ShelfAgentKind agent = ShelfAgentKind::codex;
    ShelfAgentState state = ShelfAgentState::idle;
    QDateTime updatedAt{};

    friend bool operator==(const ShelfAgentSession&, const ShelfAgentSession&) = default;
};

/// A request held until the user allows or denies it.
struct ShelfApprovalRequest {
    QString nonce{};

    friend bool operator==(const ShelfApprovalRequest&, const ShelfApprovalRequest&) = default;
};

/// None hands the question back to the agent's own prompt.
enum class ShelfApprovalDecision { allow, deny, none };

struct ShelfAgentSnapshot {
    std::vector<ShelfAgentSession> sessions{};
    /// The local endpoint that the agents report to is up.
    bool listening = false;
    std::vector<ShelfApprovalRequest> approvals{};

    friend bool operator==(const ShelfAgentSnapshot&, const ShelfAgentSnapshot&) = default;
};

} // namespace Pellmora
