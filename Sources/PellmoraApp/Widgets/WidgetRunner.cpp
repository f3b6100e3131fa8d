/*
 * Keeps the live nodes and the link targets in step with the stored widget, and passes messages
 * between nodes through one queue. A node sends through `emit`, which queues a delivery for each
 * linked input; `drain` hands these to `receive`, where nodes may emit again. `m_draining` lets
 * one `drain` loop work at a time, and `adoptWidget` raises it too, to hold messages back.
 */
#include <PellmoraApp/Widgets/WidgetRunner.h>

#include <PellmoraApp/Widgets/Nodes/LiveNode.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraCore/Localization/L10n.h>

#include <QScopedValueRollback>

namespace Pellmora {

WidgetRunner::WidgetRunner(Widget widget, WidgetModel& model)
    : QObject(&model)
    , m_widget(std::move(widget))
    , m_model(model)
{
}

QHash<QString, QString> WidgetRunner::variables() const
{
    QHash<QString, QString> values;
    for (const WidgetNode& node : m_widget.nodes) {
        const auto* variable = node.kind.settings<VariableSettings>();
        const LiveNode* live = m_nodes.value(node.id);
        if (variable && live && !variable->name.isEmpty())
            values.insert(variable->name, live->value());
    }
    return values;
}

void WidgetRunner::start()
{
    m_running = true;
    adoptWidget();
}

void WidgetRunner::update(Widget widget)
{
    if (widget == m_widget)
        return;
    m_widget = std::move(widget);
    if (m_running)
        adoptWidget();
}

void WidgetRunner::stop()
{
    // Lowered first, so that `emit` turns away whatever a node sends while it ends. A `drain` in
    // progress then finds its queue empty and finishes.
    m_running = false;
    m_queue.clear();
    for (LiveNode* node : std::exchange(m_nodes, {}))
        node->end();
}

void WidgetRunner::adoptWidget()
{
    m_targets.clear();
    for (const WidgetLink& link : m_widget.links)
        m_targets[link.from].append(link.to);

    {
        // What a changed node sends waits until every node has its new settings.
        const QScopedValueRollback holdMessages(m_draining, true);
        // `keys()` is a copy, so nodes can be taken out during the loop.
        for (const QUuid id : m_nodes.keys()) {
            const WidgetNode* node = m_widget.node(id);
            if (!node || node->kind.type() != m_nodes[id]->type()) {
                m_nodes.take(id)->end();
                m_model.report(id, std::nullopt);
            }
        }
        for (const WidgetNode& node : m_widget.nodes) {
            if (m_widget.node(node.id) != &node)
                continue; // Of two nodes with one id, only the first exists.
            if (LiveNode* live = m_nodes.value(node.id))
                live->update(node.kind);
            else
                (m_nodes[node.id] = LiveNode::make(node, *this))->begin();
        }
    }
    // When an edit arrives within a delivery, `m_draining` is still true here, and the outer
    // `drain` carries on with the queue.
    drain();
}

void WidgetRunner::emit(const WidgetPort& output, const WidgetPayload& payload, int hops)
{
    if (!m_running)
        return;
    // A message sent on with 63 hops arrives with 64; sending it further is refused.
    if (hops >= hopLimit) {
        reportLoop(output.node);
        return;
    }
    const QList<WidgetPort> inputs = m_targets.value(output);
    for (const WidgetPort& input : inputs)
        m_queue.push_back({input, payload, hops + 1});
    drain();
}

void WidgetRunner::drain()
{
    if (m_draining)
        return;
    const QScopedValueRollback draining(m_draining, true);
    for (int delivered = 0; !m_queue.empty(); ++delivered) {
        // Moved out before delivery, because `receive` may lead to changes of the queue.
        const Delivery next = std::move(m_queue.front());
        m_queue.pop_front();
        // The first 10,000 deliveries go through; the next is dropped with all that wait behind
        // it.
        if (delivered == deliveryLimit) {
            m_queue.clear();
            reportLoop(next.input.node);
        } else if (LiveNode* node = m_nodes.value(next.input.node)) {
            node->receive({next.input.socket, next.payload, next.hops});
        }
    }
}

void WidgetRunner::reportLoop(QUuid nodeID)
{
    m_model.report(nodeID, L10n::translate(u"连线绕成了没有延时的圈，传到这里已停下。"_s));
}

} // namespace Pellmora
