#pragma once

#include <PellmoraCore/Shelf/Agents/ShelfAgentSnapshot.h>
#include <PellmoraFoundation/Hook.h>

#include <QStringList>

namespace Pellmora {

/// Agents ask for approval in the notch. While no screen can show the shelf, nobody would see the request, so each one
/// is handed back to the agent's terminal at once instead of waiting unseen.
class ShelfApprovalHandBack final {
public:
    struct Hooks {
        Hook<bool()> presentationAvailable;
        /// The nonces of the pending requests, in order.
        Hook<QStringList()> pending;
        /// The agent service removes an answered request, and may report its new snapshot from inside this call.
        Hook<void(const QString& nonce, ShelfApprovalDecision)> answer;
    };

    explicit ShelfApprovalHandBack(Hooks hooks);

    /// Hands back what waits unseen. Called from inside an answer, it lets the walk under way take the new requests.
    void handBackInvisible();

private:
    Hooks m_hooks;
    bool m_walking = false;
    bool m_again = false;
};

} // namespace Pellmora
