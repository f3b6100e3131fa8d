/*
 * Picks the class for a node's type from a table, and holds what the node classes share: their
 * settings, their tasks and their way out to the runner and the model. Messages leave through
 * emit() and problems through setProblem(), and both fall silent once end() has been called.
 * Settings are swapped in update(), which then lets the subclass react.
 */
#include <PellmoraApp/Widgets/Nodes/LiveNode.h>

#include <PellmoraApp/Widgets/Nodes/ActionNodes.h>
#include <PellmoraApp/Widgets/Nodes/DisplayNodes.h>
#include <PellmoraApp/Widgets/Nodes/LogicNodes.h>
#include <PellmoraApp/Widgets/Nodes/ReadingNodes.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/Rules/WidgetTemplate.h>
#include <PellmoraFoundation/CaseTable.h>

namespace Pellmora {

namespace {

/// How a node of each type runs: the class that does its work. One row per type, in the order of the type.
struct RunningFacts {
    WidgetNodeType type;
    LiveNode* (*make)(const WidgetNode& node, WidgetRunner& runner);
};

// Gives each constructor the same plain function signature, so that its address fits into the
// table.
template <typename Node>
LiveNode* made(const WidgetNode& node, WidgetRunner& runner)
{
    return new Node(node, runner);
}

using enum WidgetNodeType;

constexpr auto runningFacts = std::to_array<RunningFacts>({
    {menuItem, made<MenuItemNode>},
    {graph, made<GraphNode>},
    {menu, made<MenuNode>},
    {script, made<ScriptNode>},
    {appearanceToggle, made<ActionNode>},
    {darkMode, made<ActionNode>},
    {lightMode, made<ActionNode>},
    {desktopIconsToggle, made<ActionNode>},
    {hideDesktopIcons, made<ActionNode>},
    {showDesktopIcons, made<ActionNode>},
    {lockScreen, made<ActionNode>},
    {openTrash, made<ActionNode>},
    {toggleMute, made<ActionNode>},
    {beep, made<ActionNode>},
    {emptyTrash, made<ActionNode>},
    {openFile, made<OpenNode>},
    {openURL, made<OpenNode>},
    {hotKey, made<HotKeyNode>},
    {music, made<ActionNode>},
    {shelfNotice, made<ShelfNoticeNode>},
    {switcher, made<SwitchNode>},
    {onOff, made<OnOffNode>},
    {delay, made<DelayNode>},
    {timer, made<TimerNode>},
    {random, made<RandomNode>},
    {variable, made<VariableNode>},
    {cpuUsage, made<CPUNode>},
    {memoryUsage, made<MemoryNode>},
    {networkData, made<NetworkNode>},
    {batteryLevel, made<BatteryNode>},
    {nextEvent, made<NextEventNode>},
    {nowPlaying, made<NowPlayingNode>},
});
// Evaluated at compile time, so a table that fails this check does not build.
static_assert(CaseTable::coversEachCase(runningFacts, &RunningFacts::type));

} // namespace

LiveNode* LiveNode::make(const WidgetNode& node, WidgetRunner& runner)
{
    return CaseTable::row(runningFacts, node.kind.type()).make(node, runner);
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
    // The exchange happens before the call, so reconfigure() finds the new settings in settings()
    // and gets the old ones as its argument. Equal settings stop here, which keeps a running timer
    // from restarting for nothing.
    if (kind != m_kind)
        reconfigure(std::exchange(m_kind, kind));
}

void LiveNode::end()
{
    // Set before the tasks are cancelled, so nothing they do on their way out can still send or
    // report.
    m_ended = true;
    m_tasks.cancelAll();
    deleteLater();
}

QString LiveNode::filled(const QString& pattern, const WidgetPayload& payload) const
{
    // Variables are read at the time of the call, so a pattern filled later may give another text.
    return WidgetTemplate::fill(pattern, payload.text(), m_runner.variables());
}

void LiveNode::emit(const QString& output, const WidgetPayload& payload, int hops)
{
    // Code of an ended node may still be on the stack, for instance between two sends in one
    // receive(); the second is then dropped.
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
    // Runs on success too, where the empty value clears an earlier problem before the payload
    // moves on.
    setProblem(translatedProblem);
    if (!translatedProblem)
        emit(WidgetSocketName::output, payload, hops);
}

} // namespace Pellmora
