/*
 * Defines what each type of node stores and which sockets it offers. A constant table holds one
 * row for each type, with functions that make the default settings and build the socket lists.
 * Creating a kind, reading one and asking for its sockets all go through that table, so the type
 * and its settings record stay matched. Sockets aren't stored: they are worked out from the
 * current settings on each call, so a settings change can make existing links stale until the
 * widget prunes them.
 */
#include <PellmoraCore/Widgets/WidgetNodeKind.h>

#include <PellmoraFoundation/CaseTable.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Variant.h>

#include <algorithm>

namespace Pellmora {

namespace {

namespace Name = WidgetSocketName;
using Sockets = std::vector<WidgetSocket>;
using enum WidgetSocketType;

// Lines count from 1, so a line count of 3 gives graphLine(1) to graphLine(3), and 0 gives no
// inputs.
Sockets lineInputs(const GraphSettings& graph)
{
    Sockets sockets;
    for (int line = 1; line <= graph.lineCount; ++line)
        sockets.push_back({Name::graphLine(line), numberIn});
    return sockets;
}

// Separators can't be chosen, so they get no socket. Names come from the entry's id and not its
// position, so links still fit after entries are reordered.
Sockets entryOutputs(const MenuSettings& menu)
{
    Sockets sockets;
    for (const MenuSettings::Entry& entry : menu.entries) {
        if (!entry.isSeparator)
            sockets.push_back({Name::menuEntry(entry.id), flowOut});
    }
    return sockets;
}

// Returns a copy, because callers pass a temporary list that is gone after the call. The first
// match wins.
std::optional<WidgetSocket> named(const Sockets& sockets, const QString& name)
{
    const auto socket = std::ranges::find(sockets, name, &WidgetSocket::name);
    return socket == sockets.end() ? std::nullopt : std::optional(*socket);
}

/// What a node of each type is and stores: its settings record, and the sockets that follow from it.
struct NodeFacts {
    WidgetNodeType type;
    // Functions stand here instead of finished values, because a constexpr table can't hold
    // vectors with allocated contents.
    WidgetNodeKind::Settings (*settings)();
    // Both take the whole kind, since some lists depend on its settings. Most rows ignore it.
    Sockets (*inputs)(const WidgetNodeKind& kind);
    Sockets (*outputs)(const WidgetNodeKind& kind);
};

// Gives each record type a plain function whose address fits the `settings` column.
template <typename Record>
WidgetNodeKind::Settings defaulted()
{
    return Record{};
}

// For types without settings: the variant then holds std::monostate.
constexpr auto none = &defaulted<std::monostate>;

Sockets flowInput(const WidgetNodeKind&)
{
    return {{Name::input, flowIn}};
}

Sockets flowOutput(const WidgetNodeKind&)
{
    return {{Name::output, flowOut}};
}

Sockets numberOutput(const WidgetNodeKind&)
{
    return {{Name::output, numberOut}};
}

// Two ways to trigger the same node: a bare flow input, or one that brings a string along.
Sockets targetInputs(const WidgetNodeKind&)
{
    return {{Name::open, flowIn}, {Name::openPassed, stringIn}};
}

/// A plain action: a trigger in, and on once it is done.
constexpr NodeFacts action(WidgetNodeType type)
{
    return {type, none, flowInput, flowOutput};
}

/// A reading of the computer, asked by a trigger.
constexpr NodeFacts reading(WidgetNodeType type, Sockets (*outputs)(const WidgetNodeKind&))
{
    return {type, none, flowInput, outputs};
}

using enum WidgetNodeType;

// Some rows dereference settings<Record>() without a null check. That holds only while the record
// they ask for is the one made by the `settings` function of the same row, so change both
// together.
constexpr auto nodeFacts = std::to_array<NodeFacts>({
    {menuItem, defaulted<MenuItemSettings>,
     [](const WidgetNodeKind&) -> Sockets {
         return {{Name::image, imageIn},
                 {Name::text, stringIn},
                 {Name::activate, flowIn},
                 {Name::show, flowIn},
                 {Name::hide, flowIn}};
     },
     [](const WidgetNodeKind&) -> Sockets { return {{Name::leftClick, flowOut}, {Name::rightClick, flowOut}}; }},
    {graph, defaulted<GraphSettings>,
     [](const WidgetNodeKind& kind) { return lineInputs(*kind.settings<GraphSettings>()); },
     [](const WidgetNodeKind&) -> Sockets { return {{Name::graphImage, imageOut}}; }},
    {menu, defaulted<MenuSettings>, [](const WidgetNodeKind&) -> Sockets { return {{Name::showMenu, flowIn}}; },
     [](const WidgetNodeKind& kind) { return entryOutputs(*kind.settings<MenuSettings>()); }},
    {script, defaulted<ScriptSettings>, flowInput,
     [](const WidgetNodeKind&) -> Sockets { return {{Name::output, dataOut}}; }},
    action(appearanceToggle),
    action(darkMode),
    action(lightMode),
    action(desktopIconsToggle),
    action(hideDesktopIcons),
    action(showDesktopIcons),
    action(lockScreen),
    action(openTrash),
    action(toggleMute),
    action(beep),
    action(emptyTrash),
    {openFile, defaulted<TargetSettings>, targetInputs, flowOutput},
    {openURL, defaulted<TargetSettings>, targetInputs, flowOutput},
    {hotKey, defaulted<HotKeySettings>, flowInput, flowOutput},
    {music, defaulted<MusicSettings>, flowInput, flowOutput},
    {shelfNotice, defaulted<ShelfNoticeSettings>,
     [](const WidgetNodeKind&) -> Sockets { return {{Name::input, flowIn}, {Name::text, stringIn}}; }, flowOutput},
    {switcher, defaulted<SwitchSettings>,
     [](const WidgetNodeKind& kind) -> Sockets {
         // Mirrors WidgetSwitch::receive: when outputs switch, there is one data input and two
         // data outputs, otherwise two inputs and one output. Flipping the setting therefore
         // removes a socket on one side and adds one on the other.
         if (kind.settings<SwitchSettings>()->switchesOutputs)
             return {{Name::switchFlow, flowIn}, {Name::input1, any}};
         return {{Name::switchFlow, flowIn}, {Name::input1, any}, {Name::input2, any}};
     },
     [](const WidgetNodeKind& kind) -> Sockets {
         if (kind.settings<SwitchSettings>()->switchesOutputs)
             return {{Name::switched, flowOut}, {Name::output1, any}, {Name::output2, any}};
         return {{Name::switched, flowOut}, {Name::output1, any}};
     }},
    {onOff, defaulted<OnOffSettings>,
     [](const WidgetNodeKind&) -> Sockets {
         // These are the names that WidgetOnOff::receive compares with. An input listed here but
         // not handled there would swallow its messages.
         return {{Name::toggle, flowIn}, {Name::on, flowIn}, {Name::off, flowIn}, {Name::data, any}};
     },
     [](const WidgetNodeKind&) -> Sockets {
         // Each name that WidgetOnOff::receive can return needs a socket here, or no link could
         // carry the message on.
         return {{Name::toggleOut, flowOut}, {Name::onOut, flowOut}, {Name::offOut, flowOut}, {Name::output, any}};
     }},
    {delay, defaulted<DelaySettings>, flowInput, flowOutput},
    {timer, defaulted<TimerSettings>,
     [](const WidgetNodeKind&) -> Sockets { return {{Name::on, flowIn}, {Name::off, flowIn}}; }, flowOutput},
    {random, defaulted<RandomSettings>, flowInput, numberOutput},
    {variable, defaulted<VariableSettings>,
     [](const WidgetNodeKind&) -> Sockets { return {{Name::update, dataIn}, {Name::emit, flowIn}}; },
     [](const WidgetNodeKind&) -> Sockets { return {{Name::value, stringOut}, {Name::output, flowOut}}; }},
    reading(cpuUsage, numberOutput),
    reading(memoryUsage, numberOutput),
    reading(networkData,
            [](const WidgetNodeKind&) -> Sockets { return {{Name::download, numberOut}, {Name::upload, numberOut}}; }),
    reading(batteryLevel,
            [](const WidgetNodeKind&) -> Sockets { return {{Name::output, numberOut}, {Name::text, stringOut}}; }),
    reading(nextEvent,
            [](const WidgetNodeKind&) -> Sockets {
                return {{Name::text, stringOut}, {Name::title, stringOut}, {Name::minutes, numberOut}};
            }),
    reading(nowPlaying,
            [](const WidgetNodeKind&) -> Sockets {
                return {{Name::text, stringOut}, {Name::title, stringOut}, {Name::artist, stringOut}};
            }),
});
// Checked at compile time, so that a type added without its row stops the build instead of failing
// at a lookup.
static_assert(CaseTable::coversEachCase(nodeFacts, &NodeFacts::type));

const NodeFacts& facts(WidgetNodeType type)
{
    return CaseTable::row(nodeFacts, type);
}

} // namespace

// Sets both members from the same type, which is what keeps them matched. The overload that takes
// a record starts from here too, and its std::get throws if the record belongs to another type.
WidgetNodeKind WidgetNodeKind::make(WidgetNodeType type)
{
    WidgetNodeKind kind;
    kind.m_type = type;
    kind.m_settings = facts(type).settings();
    return kind;
}

// Leaves a menu item with its default settings, as the member initializers say.
WidgetNodeKind::WidgetNodeKind() = default;
WidgetNodeKind::WidgetNodeKind(const WidgetNodeKind&) = default;
// A moved-from variant keeps its alternative, so even the source still has a record that fits its
// type.
WidgetNodeKind::WidgetNodeKind(WidgetNodeKind&&) noexcept = default;
WidgetNodeKind& WidgetNodeKind::operator=(const WidgetNodeKind&) = default;
WidgetNodeKind& WidgetNodeKind::operator=(WidgetNodeKind&&) noexcept = default;
WidgetNodeKind::~WidgetNodeKind() = default;
bool WidgetNodeKind::operator==(const WidgetNodeKind&) const = default;

Sockets WidgetNodeKind::inputs() const
{
    return facts(m_type).inputs(*this);
}

Sockets WidgetNodeKind::outputs() const
{
    return facts(m_type).outputs(*this);
}

// Builds the full input list for each lookup, so callers with many names to check do better to
// call inputs() once.
std::optional<WidgetSocket> WidgetNodeKind::input(const QString& name) const
{
    return named(inputs(), name);
}

std::optional<WidgetSocket> WidgetNodeKind::output(const QString& name) const
{
    return named(outputs(), name);
}

// Serves reading and writing alike. The type comes first because it decides which record the
// settings are read into.
void WidgetNodeKind::describe(Json::Fields& fields)
{
    fields.required("type", m_type);
    // Swaps in the record of the type just read. Without this, the variant would still hold the
    // record of the former type, and the settings would be read into the wrong one.
    if (fields.isReading())
        m_settings = facts(m_type).settings();
    // Plain types have no "settings" field; for the others, the record now held is read or written
    // in place.
    match(m_settings, [](std::monostate) {}, [&](Json::Record auto& record) { fields.defaulted("settings", record); });
}

} // namespace Pellmora
