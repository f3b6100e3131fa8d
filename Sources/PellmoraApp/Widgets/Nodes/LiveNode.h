#pragma once

#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraApp/Widgets/WidgetRunner.h>

namespace Pellmora {

/// A message as it arrives at an input.
struct WidgetMessage {
    const QString& socket;
    const WidgetPayload& payload;
    /// How many links it has crossed since the last wait.
    int hops;
};

/// One node of a running widget, with its state and its work. Each kind of node is a subclass.
class LiveNode : public QObject {
public:
    /// The runner becomes the parent.
    [[nodiscard]] static LiveNode* make(const WidgetNode& node, WidgetRunner& runner);
    LiveNode(const WidgetNode& node, WidgetRunner& runner);

    [[nodiscard]] WidgetNodeType type() const { return m_kind.type(); }
    /// What a placeholder that names the node stands for.
    [[nodiscard]] virtual QString value() const { return {}; }

    /// Starts whatever the node does unasked.
    virtual void begin() {}
    /// Takes other settings of the same type.
    void update(const WidgetNodeKind& kind);
    virtual void receive(const WidgetMessage& message) = 0;
    /// Cancels the node's work and silences it. It is deleted later, because its own code may be what led here.
    void end();

protected:
    /// Called once the settings have changed. Most nodes just read them at their next message.
    virtual void reconfigure(const WidgetNodeKind& /*previous*/) {}

    template <typename Settings>
    [[nodiscard]] const Settings& settings() const
    {
        return *m_kind.settings<Settings>();
    }

    [[nodiscard]] QUuid id() const { return m_id; }
    [[nodiscard]] WidgetModel& model() const { return m_runner.model(); }
    [[nodiscard]] const WidgetServices& services() const { return model().services(); }
    /// The pattern with the payload's text and the widget's variables filled in.
    [[nodiscard]] QString filled(const QString& pattern, const WidgetPayload& payload) const;

    /// Whatever is sent after a wait starts its count of hops anew.
    void emit(const QString& output, const WidgetPayload& payload, int hops = 0);
    /// Translates the sentence.
    void report(const QString& problem);
    void setProblem(const std::optional<QString>& translatedProblem);
    void clearProblem() { setProblem(std::nullopt); }
    /// The end of an action: its problem is shown, or else the payload goes on.
    void conclude(const std::optional<QString>& translatedProblem, const WidgetPayload& payload, int hops = 0);

    /// Runs work that ends with the node.
    TaskHandle track(Task<> work) { return m_tasks.start(std::move(work)); }

private:
    QUuid m_id;
    WidgetNodeKind m_kind;
    WidgetRunner& m_runner;
    bool m_ended = false;
    TaskScope m_tasks;
};

} // namespace Pellmora
