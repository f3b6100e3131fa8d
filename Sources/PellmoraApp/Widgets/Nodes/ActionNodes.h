#pragma once

#include <PellmoraApp/Widgets/Nodes/LiveNode.h>

/// The nodes that do something to the computer, and pass the message on when that worked.
namespace Pellmora {

/// A music command, or one of the actions without settings. Several may be under way at once.
class ActionNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    Task<> act(WidgetPayload payload);
};

class OpenNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

class HotKeyNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

class ShelfNoticeNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;
};

/// Runs one script at a time and sends what it printed. Of the messages that arrive meanwhile, the latest waits.
class ScriptNode final : public LiveNode {
public:
    using LiveNode::LiveNode;
    void receive(const WidgetMessage& message) override;

private:
    void runOrQueue(const WidgetPayload& payload);
    Task<> run(QString script, ScriptSettings::Language language, QStringList arguments);

    bool m_running = false;
    std::optional<WidgetPayload> m_queued;
};

} // namespace Pellmora
