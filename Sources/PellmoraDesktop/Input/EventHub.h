#pragma once

#include <PellmoraDesktop/Input/InputEvent.h>

#include <functional>
#include <memory>
#include <vector>

namespace Pellmora {

/// A subscription to the session's input. Destroying it, even from its own handler, ends the subscription.
class EventTap {
public:
    virtual ~EventTap() = default;
};

enum class TapMode {
    listenOnly,
    /// While the tap lives, real left clicks reach taps but no window. Synthetic clicks are not affected.
    swallowLeftClicks,
};

/// Where real and synthetic input meets the taps that watch the session. It needs no display: on its own it carries
/// only what is posted, and a subclass adds the user's input. It must outlive its taps.
class EventHub {
public:
    using Handler = std::function<void(const InputEvent&)>;

    EventHub();
    virtual ~EventHub();
    Q_DISABLE_COPY_MOVE(EventHub)

    /// Calls `handler` for every later event of the given types. Null when the desktop refuses the tap.
    [[nodiscard]] std::unique_ptr<EventTap> addTap(InputEventTypes types, Handler handler,
                                                   TapMode mode = TapMode::listenOnly);

    /// Shows the event to the taps, unchanged and before returning.
    void post(const InputEvent& event);

protected:
    /// What all taps together ask of the source of real input.
    struct Demand {
        InputEventTypes types{};
        bool swallowsLeftClicks = false;
    };

    /// Adapts the source to a new demand, or returns false when it can't be met.
    virtual bool meet(const Demand&) { return true; }

    /// How far the source's stream has come. Real input is read late, and this keeps it from taps added meanwhile.
    virtual std::uint64_t streamPosition() { return 0; }

    /// Shows the event to the taps that existed when the stream was at `position`.
    void deliver(const InputEvent& event, std::uint64_t position);

    [[nodiscard]] Demand demand() const;

private:
    struct Subscription;
    class Tap;

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace Pellmora
