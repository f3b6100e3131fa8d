#pragma once

#include <PellmoraApp/Widgets/WidgetPayload.h>
#include <PellmoraCore/Widgets/Widget.h>

#include <deque>

namespace Pellmora {

class LiveNode;
class WidgetModel;

/// Makes one widget live: it keeps a `LiveNode` for each node and carries their messages along the links, first in,
/// first out. Delivery is a loop over a queue, so no chain deepens the stack.
class WidgetRunner final : public QObject {
public:
    /// How far a message may travel without a wait on its way.
    static constexpr int hopLimit = 64;
    /// How many messages one event may set off. A loop that branches would reach its hop limit only after an age.
    static constexpr int deliveryLimit = 10'000;

    /// The model becomes the parent.
    WidgetRunner(Widget widget, WidgetModel& model);

    [[nodiscard]] const Widget& widget() const { return m_widget; }
    [[nodiscard]] WidgetModel& model() const { return m_model; }
    /// The current values by name. Of two variables with one name, the later counts.
    [[nodiscard]] QHash<QString, QString> variables() const;

    void start();
    /// Adopts an edit. A node keeps its state and its running work for as long as it keeps its type.
    void update(Widget widget);
    void stop();

    /// Sends a message to every input that the output is linked to. During a delivery this only queues it.
    void emit(const WidgetPort& output, const WidgetPayload& payload, int hops);

private:
    struct Delivery {
        WidgetPort input;
        WidgetPayload payload;
        int hops;
    };

    void adoptWidget();
    void drain();
    void reportLoop(QUuid nodeID);

    Widget m_widget;
    WidgetModel& m_model;
    /// Children of this object.
    QHash<QUuid, LiveNode*> m_nodes;
    QHash<WidgetPort, QList<WidgetPort>> m_targets;
    std::deque<Delivery> m_queue;
    bool m_running = false;
    bool m_draining = false;
};

} // namespace Pellmora
