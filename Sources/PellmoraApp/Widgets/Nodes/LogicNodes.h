#pragma once

#include <PellmoraApp/Widgets/Nodes/LiveNode.h>
#include <PellmoraCore/Widgets/Rules/WidgetRouting.h>

/// The nodes that make, keep, hold back and steer messages.
namespace Pellmora {

class SwitchNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    void reconfigure(const WidgetNodeKind& previous) override;

    WidgetSwitch m_switch{settings<SwitchSettings>()};
};

class OnOffNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    WidgetOnOff m_gate{settings<OnOffSettings>()};
};

/// Holds each message back on its own: none is merged or dropped.
class DelayNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    Task<> passOnAt(Instant deadline, WidgetPayload payload);
};

/// Ticks one interval after its start and after each tick. Missed time is never caught up.
class TimerNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void begin() override;
    void receive(const WidgetMessage& message) override;

private:
    void reconfigure(const WidgetNodeKind& previous) override;
    [[nodiscard]] bool isOn() const { return m_ticking.isRunning(); }
    void restart();
    Task<> tick(Duration interval);

    TaskHandle m_ticking;
};

class RandomNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

class VariableNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    [[nodiscard]] QString value() const override { return m_value; }
    void receive(const WidgetMessage& message) override;

private:
    QString m_value = settings<VariableSettings>().initialValue;
};

} // namespace Pellmora
