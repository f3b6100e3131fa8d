#include <PellmoraCore/Widgets/WidgetNodeKind.h>

#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Variant.h>

#include <algorithm>

namespace Pellmora {

namespace {

namespace Name = WidgetSocketName;
using Sockets = std::vector<WidgetSocket>;
using enum WidgetSocketType;

WidgetNodeKind::Settings defaultSettings(WidgetNodeType type)
{
    using enum WidgetNodeType;
    switch (type) {
    case menuItem: return MenuItemSettings{};
    case graph: return GraphSettings{};
    case menu: return MenuSettings{};
    case script: return ScriptSettings{};
    case openFile:
    case openURL: return TargetSettings{};
    case hotKey: return HotKeySettings{};
    case music: return MusicSettings{};
    case shelfNotice: return ShelfNoticeSettings{};
    case switcher: return SwitchSettings{};
    case onOff: return OnOffSettings{};
    case delay: return DelaySettings{};
    case timer: return TimerSettings{};
    case random: return RandomSettings{};
    case variable: return VariableSettings{};
    default: return std::monostate{};
    }
}

Sockets lineInputs(const GraphSettings& graph)
{
    Sockets sockets;
    for (int line = 1; line <= graph.lineCount; ++line)
        sockets.push_back({Name::graphLine(line), numberIn});
    return sockets;
}

Sockets entryOutputs(const MenuSettings& menu)
{
    Sockets sockets;
    for (const MenuSettings::Entry& entry : menu.entries) {
        if (!entry.isSeparator)
            sockets.push_back({Name::menuEntry(entry.id), flowOut});
    }
    return sockets;
}

std::optional<WidgetSocket> named(const Sockets& sockets, const QString& name)
{
    const auto socket = std::ranges::find(sockets, name, &WidgetSocket::name);
    return socket == sockets.end() ? std::nullopt : std::optional(*socket);
}

} // namespace

WidgetNodeKind WidgetNodeKind::make(WidgetNodeType type)
{
    WidgetNodeKind kind;
    kind.m_type = type;
    kind.m_settings = defaultSettings(type);
    return kind;
}

WidgetNodeKind::WidgetNodeKind() = default;
WidgetNodeKind::WidgetNodeKind(const WidgetNodeKind&) = default;
WidgetNodeKind::WidgetNodeKind(WidgetNodeKind&&) noexcept = default;
WidgetNodeKind& WidgetNodeKind::operator=(const WidgetNodeKind&) = default;
WidgetNodeKind& WidgetNodeKind::operator=(WidgetNodeKind&&) noexcept = default;
WidgetNodeKind::~WidgetNodeKind() = default;
bool WidgetNodeKind::operator==(const WidgetNodeKind&) const = default;

Sockets WidgetNodeKind::inputs() const
{
    using enum WidgetNodeType;
    switch (m_type) {
    case menuItem:
        return {{Name::image, imageIn},
                {Name::text, stringIn},
                {Name::activate, flowIn},
                {Name::show, flowIn},
                {Name::hide, flowIn}};
    case graph: return lineInputs(*settings<GraphSettings>());
    case menu: return {{Name::showMenu, flowIn}};
    case openFile:
    case openURL: return {{Name::open, flowIn}, {Name::openPassed, stringIn}};
    case shelfNotice: return {{Name::input, flowIn}, {Name::text, stringIn}};
    case switcher:
        if (settings<SwitchSettings>()->switchesOutputs)
            return {{Name::switchFlow, flowIn}, {Name::input1, any}};
        return {{Name::switchFlow, flowIn}, {Name::input1, any}, {Name::input2, any}};
    case onOff: return {{Name::toggle, flowIn}, {Name::on, flowIn}, {Name::off, flowIn}, {Name::data, any}};
    case timer: return {{Name::on, flowIn}, {Name::off, flowIn}};
    case variable: return {{Name::update, dataIn}, {Name::emit, flowIn}};
    default: return {{Name::input, flowIn}};
    }
}

Sockets WidgetNodeKind::outputs() const
{
    using enum WidgetNodeType;
    switch (m_type) {
    case menuItem: return {{Name::leftClick, flowOut}, {Name::rightClick, flowOut}};
    case graph: return {{Name::graphImage, imageOut}};
    case menu: return entryOutputs(*settings<MenuSettings>());
    case script: return {{Name::output, dataOut}};
    case switcher:
        if (settings<SwitchSettings>()->switchesOutputs)
            return {{Name::switched, flowOut}, {Name::output1, any}, {Name::output2, any}};
        return {{Name::switched, flowOut}, {Name::output1, any}};
    case onOff:
        return {{Name::toggleOut, flowOut}, {Name::onOut, flowOut}, {Name::offOut, flowOut}, {Name::output, any}};
    case variable: return {{Name::value, stringOut}, {Name::output, flowOut}};
    case random:
    case cpuUsage:
    case memoryUsage: return {{Name::output, numberOut}};
    case networkData: return {{Name::download, numberOut}, {Name::upload, numberOut}};
    case batteryLevel: return {{Name::output, numberOut}, {Name::text, stringOut}};
    case nextEvent: return {{Name::text, stringOut}, {Name::title, stringOut}, {Name::minutes, numberOut}};
    case nowPlaying: return {{Name::text, stringOut}, {Name::title, stringOut}, {Name::artist, stringOut}};
    default: return {{Name::output, flowOut}};
    }
}

std::optional<WidgetSocket> WidgetNodeKind::input(const QString& name) const
{
    return named(inputs(), name);
}

std::optional<WidgetSocket> WidgetNodeKind::output(const QString& name) const
{
    return named(outputs(), name);
}

void WidgetNodeKind::describe(Json::Fields& fields)
{
    fields.required("type", m_type);
    if (fields.isReading())
        m_settings = defaultSettings(m_type);
    match(m_settings, [](std::monostate) {}, [&](Json::Record auto& record) { fields.defaulted("settings", record); });
}

} // namespace Pellmora
