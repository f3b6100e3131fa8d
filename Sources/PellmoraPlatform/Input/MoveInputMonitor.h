#pragma once

#include <PellmoraDesktop/Input/EventHub.h>

#include <optional>
#include <set>

namespace Pellmora {

/// Identifies one event as it travels.
struct MoveEventReceipt {
    std::int64_t token = 0;
    std::int32_t sourcePID = 0;
    std::int64_t sourceStateID = 0;
    InputEventType eventType{};

    [[nodiscard]] static MoveEventReceipt of(const InputEvent& event);

    auto operator<=>(const MoveEventReceipt&) const = default;
};

/// Watches the session's input during a transaction of synthetic events. It tells whether one of those arrived, and
/// whether anything else happened meanwhile. A mere move of the pointer doesn't count.
class MoveInputMonitor {
public:
    explicit MoveInputMonitor(EventHub& events);
    Q_DISABLE_COPY_MOVE(MoveInputMonitor)

    /// Keeps the user's left clicks from their windows. Takes effect at the next `start`.
    bool suppressesClicks = false;

    /// Opens a new transaction, or throws `inputMonitorUnavailable`.
    void start();
    void stop() { m_transaction.reset(); }

    [[nodiscard]] bool isRunning() const { return m_transaction.has_value(); }
    /// A foreign event was seen. The mark outlasts `stop`.
    [[nodiscard]] bool interrupted() const { return m_interrupted; }
    [[nodiscard]] bool isHealthy() const { return isRunning() && !m_interrupted; }

    /// Marks an event as this transaction's own.
    void identifyOwned(InputEvent& event);
    /// Gives the event a token of its own and makes it the one awaited, or throws `inputMonitorUnavailable`.
    MoveEventReceipt expectDelivery(InputEvent& event);
    [[nodiscard]] bool wasDelivered(const MoveEventReceipt& receipt) const;

private:
    struct Transaction {
        std::int64_t token = 0;
        std::unique_ptr<EventTap> listenTap;
        std::unique_ptr<EventTap> clickTap;
        std::set<MoveEventReceipt> owned{};
        std::optional<MoveEventReceipt> expectedDelivery{};
        bool deliveryObserved = false;
    };

    void observe(const MoveEventReceipt& receipt);
    MoveEventReceipt own(InputEvent& event, std::int64_t token);

    EventHub& m_events;
    std::int64_t m_nextToken;
    bool m_interrupted = false;
    std::optional<Transaction> m_transaction;
};

} // namespace Pellmora
