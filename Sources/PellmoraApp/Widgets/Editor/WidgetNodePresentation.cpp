#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora::WidgetNodePresentation {
namespace {

namespace Name = WidgetSocketName;

struct Face {
    QStringView title;
    QStringView symbol;
    QStringView tint;
    QStringView note;
};

Face face(WidgetNodeType type)
{
    constexpr QStringView actionNote = u"收到触发时做这个动作，做完从输出口接着传。";

    using enum WidgetNodeType;
    switch (type) {
    case menuItem:
        return {u"菜单栏项目", u"menubar.rectangle", u"blue", u"在菜单栏显示图标和文字，点按时发出左键或右键。"};
    case graph: return {u"图表", u"chart.line.uptrend.xyaxis", u"blue", u"把收到的数字画成图，送进菜单栏项目。"};
    case menu:
        return {u"菜单", u"list.bullet.rectangle", u"blue", u"收到“显示菜单”时弹出菜单，选中哪一项就从哪个口发出。"};
    case script: return {u"运行脚本", u"terminal", u"orange", u"收到触发时运行你的脚本，输出送到下游。"};
    case appearanceToggle: return {u"深浅色切换", u"circle.lefthalf.filled", u"purple", actionNote};
    case darkMode: return {u"深色模式", u"moon.fill", u"purple", actionNote};
    case lightMode: return {u"浅色模式", u"sun.max.fill", u"yellow", actionNote};
    case desktopIconsToggle: return {u"切换桌面图标", u"square.grid.3x3", u"green", actionNote};
    case hideDesktopIcons: return {u"隐藏桌面图标", u"eye.slash", u"green", actionNote};
    case showDesktopIcons: return {u"显示桌面图标", u"eye", u"green", actionNote};
    case lockScreen: return {u"锁定屏幕", u"lock.display", u"red", actionNote};
    case openTrash: return {u"打开废纸篓", u"trash", u"gray", actionNote};
    case toggleMute: return {u"静音切换", u"speaker.wave.2", u"blue", actionNote};
    case beep: return {u"提示音", u"speaker.wave.3", u"blue", actionNote};
    case emptyTrash: return {u"清空废纸篓", u"trash", u"gray", actionNote};
    case openFile: return {u"打开文件", u"doc", u"blue", u"打开所选的文件或应用。"};
    case openURL: return {u"打开网址", u"link", u"blue", u"用默认浏览器打开网址。"};
    case hotKey: return {u"按下快捷键", u"command", u"orange", u"按下录好的快捷键。"};
    case music: return {u"Apple Music", u"music.note", u"pink", u"播放器开着时播放 / 暂停或切到下一首。"};
    case shelfNotice:
        return {u"发送到刘海", u"rectangle.topthird.inset.filled", u"blue",
                u"收到触发时在刘海弹出一条消息，可接上游的文字输出。"};
    case switcher: return {u"切换", u"switch.2", u"cyan", u"在两路之间切换，决定数据走哪一路。"};
    case onOff: return {u"开关", u"power", u"cyan", u"开着时放行数据，关着时拦下。"};
    case delay: return {u"延时", u"clock", u"orange", u"等一会儿，再把收到的东西传下去。"};
    case timer: return {u"计时器", u"timer", u"orange", u"按间隔发出触发。"};
    case random: return {u"随机数", u"number", u"purple", u"输出一个随机数。"};
    case variable:
        return {u"变量", u"equal.square", u"blue", u"存一个值，文字或数字都行；脚本、网址里用 {名字} 引用。"};
    case cpuUsage: return {u"CPU 占用", u"cpu", u"red", u"当前 CPU 占用（%）。"};
    case memoryUsage: return {u"内存占用", u"memorychip", u"green", u"当前内存占用（%）。"};
    case networkData:
        return {u"网络流量", u"network", u"blue", u"距上次触发的下载、上传速率（Mbit/s），第一次只记下起点。"};
    case batteryLevel: return {u"电池电量", u"battery.75percent", u"green", u"内置电池的电量：数字和“84%”这样的文字。"};
    case nextEvent:
        return {u"下一个日程", u"calendar", u"red",
                u"下一个日程：“站会 15 分钟后”这样的文字、标题和还差几分钟。不算全天日程。"};
    case nowPlaying:
        return {u"正在播放", u"music.note.list", u"pink", u"正在播放的歌：“歌名 · 歌手”这样的文字、歌名和歌手。"};
    }
    std::unreachable();
}

Face face(const WidgetNodeKind& kind)
{
    Face result = face(kind.type());
    if (const auto* music = kind.settings<MusicSettings>(); music && music->player == MusicSettings::Player::spotify) {
        result.title = u"Spotify";
        result.tint = u"green";
    }
    return result;
}

struct SocketFace {
    QStringView kind;
    QStringView tint;
};

SocketFace face(WidgetSocketType type)
{
    using enum WidgetSocketType;
    switch (type) {
    case any: return {u"任意", u"purple"};
    case flowIn:
    case flowOut: return {u"流程", u"gray"};
    case dataIn:
    case dataOut: return {u"数据", u"purple"};
    case imageIn:
    case imageOut: return {u"图片", u"orange"};
    case stringIn:
    case stringOut: return {u"文字", u"green"};
    case numberIn:
    case numberOut: return {u"数字", u"blue"};
    }
    std::unreachable();
}

struct SocketLabel {
    QLatin1StringView name;
    QStringView text;
    QStringView meaning = {};

    [[nodiscard]] QString translated() const
    {
        return meaning.isEmpty() ? L10n::translate(text.toString()) : L10n::translate(text.toString(), meaning);
    }
};

constexpr SocketLabel commonLabels[] = {
    {Name::input, u"输入"},
    {Name::output, u"输出"},
    {Name::on, u"开"},
    {Name::off, u"关"},
    {Name::image, u"图片"},
    {Name::text, u"文字"},
    {Name::activate, u"点按"},
    {Name::show, u"显示"},
    {Name::hide, u"隐藏"},
    {Name::leftClick, u"左键"},
    {Name::rightClick, u"右键"},
    {Name::showMenu, u"显示菜单"},
    {Name::graphImage, u"图表"},
    {Name::update, u"更新值"},
    {Name::emit, u"送出值"},
    {Name::value, u"值"},
    {Name::toggle, u"切换"},
    {Name::switchFlow, u"切换"},
    {Name::data, u"数据"},
    {Name::toggleOut, u"切换后"},
    {Name::switched, u"切换后"},
    {Name::onOut, u"开之后"},
    {Name::offOut, u"关之后"},
    {Name::input1, u"输入"},
    {Name::input2, u"输入 2"},
    {Name::output1, u"输出 1"},
    {Name::output2, u"输出 2"},
    {Name::open, u"打开"},
    {Name::openPassed, u"打开收到的"},
    {Name::download, u"下载"},
    {Name::upload, u"上传"},
    {Name::title, u"标题"},
    {Name::artist, u"歌手"},
    {Name::minutes, u"分钟"},
};
constexpr SocketLabel timerLabels[] = {{Name::on, u"开始", u"beginning"}, {Name::off, u"停止"}};
constexpr SocketLabel inputSwitchLabels[] = {{Name::input1, u"输入 1"}, {Name::output1, u"输出"}};

/// The labels that go before the common ones.
std::span<const SocketLabel> ownLabels(const WidgetNodeKind& kind)
{
    if (kind.type() == WidgetNodeType::timer)
        return timerLabels;
    if (const auto* switcher = kind.settings<SwitchSettings>(); switcher && !switcher->switchesOutputs)
        return inputSwitchLabels;
    return {};
}

std::optional<QString> menuEntryLabel(const WidgetNodeKind& kind, const QString& name)
{
    const auto* menu = kind.settings<MenuSettings>();
    if (!menu)
        return std::nullopt;

    int position = 0;
    for (const MenuSettings::Entry& entry : menu->entries) {
        position += !entry.isSeparator;
        if (Name::menuEntry(entry.id) == name)
            return entry.title.isEmpty() ? L10n::format(u"菜单项 %@"_s, position) : entry.title;
    }
    return std::nullopt;
}

} // namespace

QString displayTitle(const WidgetNodeKind& kind)
{
    return L10n::translate(face(kind).title.toString());
}

QString symbol(const WidgetNodeKind& kind)
{
    return face(kind).symbol.toString();
}

QString tint(const WidgetNodeKind& kind)
{
    return face(kind).tint.toString();
}

QString defaultNote(const WidgetNodeKind& kind)
{
    return L10n::translate(face(kind).note.toString());
}

QString shownTitle(const WidgetNode& node)
{
    return node.title.isEmpty() ? displayTitle(node.kind) : node.title;
}

QString shownNote(const WidgetNode& node)
{
    return node.note.isEmpty() ? defaultNote(node.kind) : node.note;
}

QString label(const WidgetNodeKind& kind, const WidgetSocket& socket)
{
    if (const auto entry = menuEntryLabel(kind, socket.name))
        return *entry;
    if (const auto line = Name::graphLineIndex(socket.name))
        return L10n::format(u"数据 %@"_s, *line + 1);
    for (const auto labels : {ownLabels(kind), std::span<const SocketLabel>(commonLabels)}) {
        for (const SocketLabel& known : labels) {
            if (known.name == socket.name)
                return known.translated();
        }
    }
    return socket.name;
}

QString kindLabel(WidgetSocketType type)
{
    return L10n::translate(face(type).kind.toString());
}

QString tint(WidgetSocketType type)
{
    return face(type).tint.toString();
}

} // namespace Pellmora::WidgetNodePresentation
