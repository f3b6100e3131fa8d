#include <PellmoraApp/Widgets/Nodes/LiveNode.h>

#include <PellmoraApp/Widgets/Nodes/ActionNodes.h>
#include <PellmoraApp/Widgets/Nodes/DisplayNodes.h>
#include <PellmoraApp/Widgets/Nodes/LogicNodes.h>
#include <PellmoraApp/Widgets/Nodes/ReadingNodes.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/Rules/WidgetTemplate.h>

namespace Pellmora {

LiveNode* LiveNode::make(const WidgetNode& node, WidgetRunner& runner)
{
    using enum WidgetNodeType;
    switch (node.kind.type()) {
    case menuItem: return new MenuItemNode(node, runner);
    case graph: return new GraphNode(node, runner);
    case menu: return new MenuNode(node, runner);
    case script: return new ScriptNode(node, runner);
    case openFile:
    case openURL: return new OpenNode(node, runner);
    case hotKey: return new HotKeyNode(node, runner);
    case shelfNotice: return new ShelfNoticeNode(node, runner);
    case switcher: return new SwitchNode(node, runner);
    case onOff: return new OnOffNode(node, runner);
    case delay: return new DelayNode(node, runner);
    case timer: return new TimerNode(node, runner);
    case random: return new RandomNode(node, runner);
    case variable: return new VariableNode(node, runner);
    case cpuUsage: return new CPUNode(node, runner);
    case memoryUsage: return new MemoryNode(node, runner);
    case networkData: return new NetworkNode(node, runner);
    case batteryLevel: return new BatteryNode(node, runner);
    case nextEvent: return new NextEventNode(node, runner);
    case nowPlaying: return new NowPlayingNode(node, runner);
    default: return new ActionNode(node, runner);
    }
}

LiveNode::LiveNode(const WidgetNode& node, WidgetRunner& runner)
    : QObject(&runner)
    , m_id(node.id)
    , m_kind(node.kind)
    , m_runner(runner)
{
}

void LiveNode::update(const WidgetNodeKind& kind)
{
    if (kind != m_kind)
        reconfigure(std::exchange(m_kind, kind));
}

void LiveNode::end()
{
    m_ended = true;
    m_tasks.cancelAll();
    deleteLater();
}

QString LiveNode::filled(const QString& pattern, const WidgetPayload& payload) const
{
    return WidgetTemplate::fill(pattern, payload.text(), m_runner.variables());
}

void LiveNode::emit(const QString& output, const WidgetPayload& payload, int hops)
{
    if (!m_ended)
        m_runner.emit({m_id, output}, payload, hops);
}

void LiveNode::report(const QString& problem)
{
    setProblem(L10n::translate(problem));
}

void LiveNode::setProblem(const std::optional<QString>& translatedProblem)
{
    if (!m_ended)
        model().report(m_id, translatedProblem);
}

void LiveNode::conclude(const std::optional<QString>& translatedProblem, const WidgetPayload& payload, int hops)
{
    setProblem(translatedProblem);
    if (!translatedProblem)
        emit(WidgetSocketName::output, payload, hops);
}

} // namespace Pellmora
