#include <PellmoraDesktop/Input/EventHub.h>

namespace Pellmora {

struct EventHub::Subscription {
    InputEventTypes types;
    Handler handler;
    TapMode mode;
    std::uint64_t since = 0;
    bool isEnded = false;
};

class EventHub::Tap final : public EventTap {
public:
    Tap(EventHub& hub, std::shared_ptr<Subscription> subscription)
        : m_hub(hub)
        , m_subscription(std::move(subscription))
    {
        m_hub.m_subscriptions.push_back(m_subscription);
    }

    ~Tap() override
    {
        m_subscription->isEnded = true;
        std::erase(m_hub.m_subscriptions, m_subscription);
        m_hub.meet(m_hub.demand());
    }

    Q_DISABLE_COPY_MOVE(Tap)

private:
    EventHub& m_hub;
    std::shared_ptr<Subscription> m_subscription;
};

EventHub::EventHub() = default;
EventHub::~EventHub() = default;

std::unique_ptr<EventTap> EventHub::addTap(InputEventTypes types, Handler handler, TapMode mode)
{
    const auto subscription = std::make_shared<Subscription>(types, std::move(handler), mode);
    auto tap = std::make_unique<Tap>(*this, subscription);
    if (!meet(demand()))
        return nullptr;
    subscription->since = streamPosition();
    return tap;
}

void EventHub::post(const InputEvent& event)
{
    deliver(event, std::numeric_limits<std::uint64_t>::max());
}

void EventHub::deliver(const InputEvent& event, std::uint64_t position)
{
    // A copy, because handlers add and end taps.
    for (const auto& subscription : auto(m_subscriptions)) {
        if (!subscription->isEnded && subscription->since <= position && subscription->types.contains(event.type))
            subscription->handler(event);
    }
}

EventHub::Demand EventHub::demand() const
{
    Demand demand;
    for (const auto& subscription : m_subscriptions) {
        demand.types = demand.types | subscription->types;
        demand.swallowsLeftClicks |= subscription->mode == TapMode::swallowLeftClicks;
    }
    return demand;
}

} // namespace Pellmora
