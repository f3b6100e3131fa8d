/*
 * Turns node kinds and sockets into the titles, symbols, tints and labels that the editor shows.
 * The looks of a node come from the facts of its type, with an exception for one music player, and
 * those of a socket from its type. Source texts are kept as views and translated only on the way
 * out, by the functions at the end. A socket's label is searched for from the most particular
 * source to the most general.
 */
#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>

#include <PellmoraApp/Widgets/Editor/WidgetNodeEditorFacts.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora::WidgetNodePresentation {
namespace {

namespace Name = WidgetSocketName;

// Views of untranslated texts, so building one copies no text. What they point to has to outlive
// it, as literals do.
struct Face {
    QStringView title;
    QStringView symbol;
    QStringView tint;
    QStringView note;
};

Face face(WidgetNodeType type)
{
    const WidgetNodeEditorFacts::Facts& facts = WidgetNodeEditorFacts::of(type);
    return {facts.title, facts.symbol, facts.tint, facts.note};
}

Face face(const WidgetNodeKind& kind)
{
    Face result = face(kind.type());
    // The type alone does not tell the player, so this is settled by the settings. The symbol and
    // the note stay those of the type.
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

// The two directions of a type share one face, since the label tells what flows and not which way.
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
    // Tells the translation which sense is meant where the same source text has several. Empty if
    // the text is clear by itself.
    QStringView meaning = {};

    [[nodiscard]] QString translated() const
    {
        return meaning.isEmpty() ? L10n::translate(text.toString()) : L10n::translate(text.toString(), meaning);
    }
};

// The labels that hold unless ownLabels has one for the same name. Input1 has no number here while
// output1 has, which suits a switch with one input and two outputs. InputSwitchLabels turns this
// round.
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
    // A timer uses the sockets named on and off for starting and stopping, so the common labels
    // would not fit.
    if (kind.type() == WidgetNodeType::timer)
        return timerLabels;
    // Only a switch that chooses between inputs needs its own labels. The common ones already fit
    // one that switches outputs.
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
        // Counts only the entries that are not separators, and counts before the comparison, so
        // the first is 1. In a menu of an item, a separator and an untitled item, the last is
        // labelled as item 2.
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
    // A title that the user gave is shown as it is and not translated. ShownNote treats notes
    // alike.
    return node.title.isEmpty() ? displayTitle(node.kind) : node.title;
}

QString shownNote(const WidgetNode& node)
{
    return node.note.isEmpty() ? defaultNote(node.kind) : node.note;
}

QString label(const WidgetNodeKind& kind, const WidgetSocket& socket)
{
    // Menu entries and graph lines go first, since their names are made from an id or an index and
    // stand in no table.
    if (const auto entry = menuEntryLabel(kind, socket.name))
        return *entry;
    // The index counts from 0 and the label from 1, so the line with index 0 is shown as number 1.
    if (const auto line = Name::graphLineIndex(socket.name))
        return L10n::format(u"数据 %@"_s, *line + 1);
    // The first match wins, so the kind's own labels have to come before the common ones. In the
    // other order a timer's on socket would get the common label.
    for (const auto labels : {ownLabels(kind), std::span<const SocketLabel>(commonLabels)}) {
        for (const SocketLabel& known : labels) {
            if (known.name == socket.name)
                return known.translated();
        }
    }
    // A name that no table knows is shown untranslated, so the socket still has a label.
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
