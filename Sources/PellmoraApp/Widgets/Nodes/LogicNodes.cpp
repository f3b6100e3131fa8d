/*
 * Decides whether, when and where messages go on, and makes some of its own. Switch and gate ask a
 * rule object for the output and pass the payload unchanged, while delay and timer send from
 * tracked tasks after a wait.
 */
#include <PellmoraApp/Widgets/Nodes/LogicNodes.h>

#include <PellmoraCore/Widgets/Rules/WidgetRandom.h>

#include <QRandomGenerator>

namespace Pellmora {

namespace Name = WidgetSocketName;

void SwitchNode::receive(const WidgetMessage& message)
{
    if (const auto output = m_switch.receive(message.socket))
        emit(*output, message.payload, message.hops);
}

void SwitchNode::reconfigure(const WidgetNodeKind&)
{
    // A new WidgetSwitch starts over from the settings, so it is made only when switchesOutputs
    // differs.
    if (settings<SwitchSettings>().switchesOutputs != m_switch.switchesOutputs)
        m_switch = WidgetSwitch(settings<SwitchSettings>());
}

void OnOffNode::receive(const WidgetMessage& message)
{
    if (const auto output = m_gate.receive(message.socket))
        emit(*output, message.payload, message.hops);
}

void DelayNode::receive(const WidgetMessage& message)
{
    // The deadline is fixed on arrival, so a late start of the task does not lengthen the delay.
    track(passOnAt(services().clock.now() + fromSeconds(settings<DelaySettings>().seconds), message.payload));
}

Task<> DelayNode::passOnAt(Instant deadline, WidgetPayload payload)
{
    co_await services().clock.sleepUntil(deadline);
    emit(Name::output, payload);
}

void TimerNode::begin()
{
    if (settings<TimerSettings>().startsOn)
        restart();
}

void TimerNode::receive(const WidgetMessage& message)
{
    // A second "on" is ignored while ticking, or it would put off the next tick.
    if (message.socket == Name::on && !isOn())
        restart();
    else if (message.socket == Name::off)
        m_ticking = {};
}

void TimerNode::reconfigure(const WidgetNodeKind&)
{
    // A timer switched off by message starts again on a change of settings if startsOn is set.
    if (isOn() || settings<TimerSettings>().startsOn)
        restart();
}

void TimerNode::restart()
{
    m_ticking = track(tick(fromSeconds(settings<TimerSettings>().seconds)));
}

Task<> TimerNode::tick(Duration interval)
{
    while (true) {
        // The loop has no exit of its own and ends only with its task.
        co_await services().clock.sleep(interval);
        emit(Name::output, {});
    }
}

void RandomNode::receive(const WidgetMessage& message)
{
    emit(Name::output, {WidgetRandom::value(settings<RandomSettings>(), *QRandomGenerator::global())}, message.hops);
}

void VariableNode::receive(const WidgetMessage& message)
{
    // Other sockets leave the value alone and just send it; an update without text empties it.
    if (message.socket == Name::update)
        m_value = message.payload.text().value_or(QString());
    emit(Name::value, {m_value}, message.hops);
    emit(Name::output, message.payload, message.hops);
}

} // namespace Pellmora
