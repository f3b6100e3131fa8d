/*
 * Answers each message by asking the services for a current value and sending it on, or by
 * reporting why there is none. A successful reading clears the earlier problem before anything is
 * sent. Some states are neither: no network rates yet, a calendar not loaded or a player stopped
 * or starting clear the problem and send nothing. Event and track readings go to a second method
 * that spreads them over several outputs.
 */
#include <PellmoraApp/Widgets/Nodes/ReadingNodes.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraCore/Widgets/Rules/WidgetInputRules.h>
#include <PellmoraCore/Widgets/Rules/WidgetNumbers.h>
#include <PellmoraFoundation/Variant.h>
#include <PellmoraPlatform/Widgets/SystemUsageReading.h>
#include <PellmoraPlatform/Widgets/WidgetInputReading.h>

#include <cmath>

namespace Pellmora {

namespace {

namespace Name = WidgetSocketName;

// Shifts the wanted decimals before the point, rounds and shifts back: 12.36 with 1 decimal
// becomes 123.6, then 124, then 12.4.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

QString describe(const WidgetUpcomingEvent::Countdown& countdown)
{
    using enum WidgetUpcomingEvent::Countdown::Unit;
    switch (countdown.unit) {
    case happeningNow: return L10n::translate(u"进行中"_s);
    case minutes: return L10n::format(u"%@ 分钟后"_s, countdown.count);
    case hours: return L10n::format(u"%@ 小时后"_s, countdown.count);
    case days: return L10n::format(u"%@ 天后"_s, countdown.count);
    }
    // Each unit handled above returns, so control must not get here; a new unit needs its own
    // case.
    std::unreachable();
}

} // namespace

void CPUNode::receive(const WidgetMessage& message)
{
    // The payload that asked is not passed on; the reading takes its place.
    if (const auto percent = services().usage.cpuPercent())
        conclude(std::nullopt, {rounded(*percent, 1)}, message.hops);
    else
        report(u"CPU 读数暂不可用。"_s);
}

void MemoryNode::receive(const WidgetMessage& message)
{
    if (const auto percent = services().usage.memoryPercent())
        conclude(std::nullopt, {std::round(*percent)}, message.hops);
    else
        report(u"内存读数暂不可用。"_s);
}

void NetworkNode::receive(const WidgetMessage& message)
{
    const auto rates = services().usage.networkRates();
    // Missing rates alone are no problem. Only together with a failed read do they lead to a
    // report.
    if (!rates && services().usage.networkReadFailed())
        return report(u"网络读数暂不可用。"_s);
    clearProblem();
    if (rates) {
        emit(Name::download, {rounded(rates->download, 2)}, message.hops);
        emit(Name::upload, {rounded(rates->upload, 2)}, message.hops);
    }
}

void BatteryNode::receive(const WidgetMessage& message)
{
    const auto battery = services().inputs.battery();
    if (!battery)
        return report(u"这台电脑没有内置电池。"_s);
    clearProblem();
    // Rounded once for both outputs, so that they agree: 79.6 is sent as the number 80 and as a
    // text made from 80.
    const double percent = std::round(battery->percent);
    emit(Name::output, {percent}, message.hops);
    emit(Name::text, {QString(WidgetNumbers::text(percent) + u'%')}, message.hops);
}

void NextEventNode::receive(const WidgetMessage& message)
{
    const ShelfCalendarAuthorization access = services().inputs.calendarAuthorization();
    // Access not yet asked for gets its own sentence, since the user can still grant it in the
    // node's settings; every other lack of access shares the next one.
    if (access == ShelfCalendarAuthorization::notDetermined)
        return report(u"还没有允许读取日历，请在这个节点的设置里允许。"_s);
    if (access != ShelfCalendarAuthorization::authorized)
        return report(u"Pellmora 不能读取日历，请在这个节点的设置里打开系统设置处理。"_s);

    const ShelfCalendarSnapshot calendar = services().inputs.calendar();
    if (calendar.failure)
        return report(u"日历读取失败。"_s);
    clearProblem();
    // Until the calendar has loaded, an empty list would wrongly be announced as no events.
    if (calendar.hasLoaded)
        emitNextEvent(calendar.events, message.hops);
}

void NextEventNode::emitNextEvent(const std::vector<ShelfCalendarEvent>& events, int hops)
{
    const auto next = WidgetInputRules::nextEvent(events, services().clock.wallTime());
    if (!next) {
        // All three outputs are sent even without an event, so that receivers of title and minutes
        // get an empty text in place of the last event's.
        emit(Name::text, {L10n::translate(u"没有日程"_s)}, hops);
        emit(Name::title, {QString()}, hops);
        emit(Name::minutes, {QString()}, hops);
        return;
    }
    const QString title = next->title.isEmpty() ? L10n::translate(u"未命名日程"_s) : next->title;
    // The countdown comes from the same result as the title, so the text joins both, while the
    // plain title and the number of minutes go out separately.
    emit(Name::text, {QString(title + u' ' + describe(next->countdown))}, hops);
    emit(Name::title, {title}, hops);
    emit(Name::minutes, {static_cast<double>(next->minutesUntil)}, hops);
}

void NowPlayingNode::receive(const WidgetMessage& message)
{
    using namespace ShelfMediaStatus;
    // These three handlers are shared because several states below end alike.
    const auto needsAutomation = [this] { report(u"所选的音乐来源需要自动化授权，请到刘海栏的音乐设置里处理。"_s); };
    const auto unreadable = [this] { report(u"读不到正在播放的内容。"_s); };
    const auto playing = [&](const ShelfMediaTrack& track) {
        clearProblem();
        emitNowPlaying(track, message.hops);
    };
    // A player that is not running and a missing track are sent as an empty track, which yields
    // the "nothing playing" text rather than a problem.
    match(
        services().inputs.media().status, [&](const AutomationPermissionRequired&) { needsAutomation(); },
        [&](const AutomationDenied&) { needsAutomation(); },
        [this](const ProviderUnavailable&) { report(u"所选播放器当前不可用。"_s); },
        [&](const Failed&) { unreadable(); }, [&](const AdapterUnavailable&) { unreadable(); },
        [this](const Stopped&) { clearProblem(); }, [this](const Starting&) { clearProblem(); },
        [&](const PlayerNotRunning&) { playing({}); }, [&](const Active& active) { playing(active.track); },
        [&](const NoTrack&) { playing({}); });
}

void NowPlayingNode::emitNowPlaying(const ShelfMediaTrack& playing, int hops)
{
    const QString title = playing.title.value_or(QString());
    const QString artist = playing.artist.value_or(QString());
    // Without a line the text output gets a fixed sentence and the artist is blanked, even if one
    // was given.
    const auto line = WidgetInputRules::trackLine(title, artist);
    emit(Name::text, {line ? *line : L10n::translate(u"没有在放音乐"_s)}, hops);
    emit(Name::title, {title}, hops);
    emit(Name::artist, {line ? artist : QString()}, hops);
}

} // namespace Pellmora
