/*
 * Builds the preview's sample configuration and the presentations of its items from one table.
 * Both functions derive an item's id from its index in that table, so an entry and its
 * presentation match without shared state. The widgets and their nodes get random ids instead, so
 * these differ from one call to the next.
 */
#include <PellmoraApp/Preview/PreviewSample.h>

#include <PellmoraCore/Configuration/Configuration.h>
#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/Widget.h>

namespace Pellmora::PreviewSample {
namespace {

struct Sample {
    QStringView title;
    QStringView symbol;
    ItemRegion region;
};

// The position in the table fixes an item's id and its place among the entries, so moving a row
// changes both.
constexpr std::array<Sample, 6> samples{{
    {u"无线网络", u"wifi", ItemRegion::visible},
    {u"电池", u"battery.100", ItemRegion::visible},
    {u"日历", u"calendar", ItemRegion::visible},
    {u"云盘", u"cloud", ItemRegion::hidden},
    {u"音乐", u"music.note", ItemRegion::hidden},
    {u"剪贴板", u"doc.on.clipboard", ItemRegion::alwaysHidden},
}};

QUuid logicalID(std::size_t index)
{
    // Pads the number to twelve decimal digits: index 0 ends in 000000000001 and index 5 in
    // 000000000006. Adding one keeps the first id from being the null UUID.
    return QUuid::fromString(u"00000000-0000-0000-0000-%1"_s.arg(index + 1, 12, 10, QChar(u'0')));
}

WidgetNode node(double x, WidgetNodeKind kind)
{
    // All nodes share one row. The widgets below place them at 40, 290 and 540, which is 250
    // apart.
    constexpr double row = 60;
    return {.id = QUuid::createUuid(), .x = x, .y = row, .kind = std::move(kind)};
}

Widget processorWidget()
{
    // Each node is made once and kept in a variable, because the links refer to its random id. The
    // flow runs from the timer, every two seconds, to the usage and on to the item's text.
    const WidgetNode timer = node(40, WidgetNodeKind::make(WidgetNodeType::timer, TimerSettings{.seconds = 2}));
    const WidgetNode usage = node(290, WidgetNodeKind::make(WidgetNodeType::cpuUsage));
    const WidgetNode item = node(540, WidgetNodeKind::make(WidgetNodeType::menuItem, MenuItemSettings{u"cpu"_s}));
    return {.id = QUuid::createUuid(),
            .title = L10n::translate(u"CPU 占用"_s),
            .summary = L10n::translate(u"每两秒在菜单栏上显示 CPU 占用。"_s),
            .nodes = {timer, usage, item},
            .links = {{{timer.id, u"out"_s}, {usage.id, u"in"_s}}, {{usage.id, u"out"_s}, {item.id, u"text"_s}}}};
}

Widget musicWidget()
{
    // The flow starts at the menu bar item here: a left click on it leads to the player. The
    // widget is switched off in the sample.
    const WidgetNode item =
        node(40, WidgetNodeKind::make(WidgetNodeType::menuItem, MenuItemSettings{u"playpause.fill"_s}));
    const WidgetNode player = node(290, WidgetNodeKind::make(WidgetNodeType::music));
    return {.id = QUuid::createUuid(),
            .title = L10n::translate(u"音乐"_s),
            .summary = L10n::translate(u"点按菜单栏项目播放或暂停 Apple Music。"_s),
            .isActive = false,
            .nodes = {item, player},
            .links = {{{item.id, u"leftClick"_s}, {player.id, u"in"_s}}}};
}

} // namespace

Configuration configuration()
{
    Configuration sample;
    for (std::size_t index = 0; index < samples.size(); ++index)
        sample.entries.push_back({{logicalID(index), u"preview.pellmora.%1"_s.arg(index)}, samples[index].region});
    sample.preferences.widgets.widgets = {processorWidget(), musicWidget()};
    return sample;
}

QHash<QUuid, ItemPresentation> presentations()
{
    QHash<QUuid, ItemPresentation> byID;
    for (std::size_t index = 0; index < samples.size(); ++index)
        byID[logicalID(index)] = {samples[index].title.toString(), u"示例项目"_s, samples[index].symbol.toString()};
    return byID;
}

} // namespace Pellmora::PreviewSample
