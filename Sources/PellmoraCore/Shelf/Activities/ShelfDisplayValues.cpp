/*
 * Turns service snapshots into the texts, numbers and colours that are shown, with nothing kept
 * between calls. Battery functions share one rounded percentage, headphone functions one choice of
 * device, and agent functions the ordering in `ShelfAgentActivityRules`. Optional or non-finite
 * readings are settled before they are formatted, so each function has an answer for missing data:
 * a fallback text, a neutral value or none.
 */
#include <PellmoraCore/Shelf/Activities/ShelfDisplayValues.h>

#include <PellmoraCore/Localization/L10n.h>
#include <PellmoraFoundation/Literals.h>
#include <PellmoraFoundation/Text.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ShelfDisplayValues {

namespace {

/// A reading that is no number counts as unknown.
std::optional<double> knownPercent(const ShelfSystemSnapshot& system)
{
    return system.batteryPercent && std::isfinite(*system.batteryPercent) ? system.batteryPercent : std::nullopt;
}

qint64 wholePercent(const ShelfSystemSnapshot& system)
{
    // The clamp comes first because `llround` has no defined result for a value beyond its range.
    // Callers that must tell an unknown level from 0 have to ask `knownPercent` themselves.
    return std::llround(std::clamp(knownPercent(system).value_or(0), -1e9, 1e9));
}

QString percentText(qint64 percent)
{
    return QString::number(percent) + u'%';
}

bool isIdle(const ShelfAgentSession& session)
{
    return session.state == ShelfAgentState::idle;
}

} // namespace

bool isBatteryLow(const ShelfSystemSnapshot& system, qint64 lowThreshold)
{
    // Only a power reading equal to true rules out a low battery; any other goes on to the
    // threshold.
    if (!knownPercent(system) || system.connectedToPower == true)
        return false;
    // The rounded figure is compared, so the verdict agrees with the percentage shown: with a
    // threshold of 20, a level of 20.4 is low and 20.5 is not.
    return wholePercent(system) <= lowThreshold;
}

QString batteryCardTitle(const ShelfSystemSnapshot& system, ShelfBatteryAlert alert, qint64 lowThreshold)
{
    // Tested before charging, so a low alert keeps its title even while the battery charges.
    if (alert == ShelfBatteryAlert::low || isBatteryLow(system, lowThreshold))
        return L10n::translate(u"电量低"_s);
    if (system.charging == true)
        return L10n::translate(u"正在充电"_s);
    return L10n::format(u"剩余电量 %@"_s, percentText(wholePercent(system)));
}

std::optional<QString> batteryCardSubtitle(const ShelfSystemSnapshot& system, std::optional<qint64> minutesRemaining)
{
    if (system.charging == true)
        return percentText(wholePercent(system));
    // A negative estimate is treated like a missing one.
    if (!minutesRemaining || *minutesRemaining < 0)
        return std::nullopt;
    if (*minutesRemaining < 60)
        return L10n::format(u"%@ 分钟"_s, *minutesRemaining);
    // 135 minutes give 2 hours and 15 minutes; exactly 60 give 1 hour and 0 minutes.
    return L10n::format(u"%@ 小时 %@ 分钟"_s, *minutesRemaining / 60, *minutesRemaining % 60);
}

std::optional<ShelfBluetoothDevice> connectedHeadphones(const ShelfSystemSnapshot& system)
{
    if (!system.bluetoothDevices)
        return std::nullopt;
    // With several devices connected, the first in the reading's order wins, and the title and the
    // compact level then describe the same device.
    const auto found = std::ranges::find_if(*system.bluetoothDevices, &ShelfBluetoothDevice::connected);
    return found == system.bluetoothDevices->end() ? std::nullopt : std::optional(*found);
}

QString headphoneAlertTitle(const ShelfSystemSnapshot& system)
{
    const std::optional<ShelfBluetoothDevice> device = connectedHeadphones(system);
    if (!device)
        return L10n::translate(u"AirPods"_s);
    // A missing name and one made only of spaces both end up empty here and fall back to the name
    // for the device's kind.
    if (const QString name = Text::trimmedOfSpaces(device->name.value_or(QString())); !name.isEmpty())
        return name;
    return L10n::translate(device->kind == ShelfBluetoothDevice::Kind::beats ? u"Beats"_s : u"AirPods"_s);
}

QString headphoneAlertSubtitle(const ShelfHeadphoneAlert& alert)
{
    if (!alert.lowComponent)
        return L10n::translate(u"已连接"_s);
    switch (*alert.lowComponent) {
    case ShelfHeadphoneAlert::Component::left: return L10n::format(u"左耳电量低 • %@%%"_s, alert.percent);
    case ShelfHeadphoneAlert::Component::right: return L10n::format(u"右耳电量低 • %@%%"_s, alert.percent);
    case ShelfHeadphoneAlert::Component::charge: return L10n::format(u"充电盒电量低 • %@%%"_s, alert.percent);
    // The main component has no sentence of its own and uses the general one after the switch.
    case ShelfHeadphoneAlert::Component::main: break;
    }
    return L10n::format(u"电量低 • %@%%"_s, alert.percent);
}

std::optional<int> compactHeadphoneLevel(const ShelfSystemSnapshot& system)
{
    const std::optional<ShelfBluetoothDevice> device = connectedHeadphones(system);
    if (!device)
        return std::nullopt;
    // Buds at 80 and 35 show 35. With just one bud known its level stands alone, and the overall
    // level is read only when neither is known.
    if (device->leftPercent && device->rightPercent)
        return std::min(*device->leftPercent, *device->rightPercent);
    if (device->leftPercent || device->rightPercent)
        return device->leftPercent ? device->leftPercent : device->rightPercent;
    return device->overallPercent;
}

bool hasNewlyConnected(const std::optional<std::vector<ShelfBluetoothDevice>>& before,
                       const std::optional<std::vector<ShelfBluetoothDevice>>& after)
{
    if (!before || !after)
        return false;
    // Devices are matched by id and must have been connected before to count as old: one that was
    // listed but not connected is new once it connects.
    return std::ranges::any_of(*after, [&](const ShelfBluetoothDevice& device) {
        return device.connected && std::ranges::none_of(*before, [&](const ShelfBluetoothDevice& earlier) {
                   return earlier.connected && earlier.id == device.id;
               });
    });
}

AppearanceColor eventColor(const ShelfCalendarEvent& event, bool useCalendarColor, const AppearanceColor& customColor)
{
    return useCalendarColor ? event.color : customColor;
}

std::optional<ShelfCalendarEvent> compactCalendarEvent(const std::vector<ShelfCalendarEvent>& events,
                                                       const QDateTime& now, bool warningHeld,
                                                       const std::optional<ShelfCalendarEvent>& current)
{
    // Takes the first match in list order, without comparing start times, so the events must come
    // sorted by start for the warning to find the nearest one.
    const auto first = [&](auto predicate) -> std::optional<ShelfCalendarEvent> {
        const auto found = std::ranges::find_if(events, predicate);
        return found == events.end() ? std::nullopt : std::optional(*found);
    };
    if (warningHeld) {
        // An event starting exactly now is no longer next but under way. If nothing lies ahead,
        // the search goes on below as though no warning were held.
        if (auto next = first([&](const ShelfCalendarEvent& event) { return !event.allDay && event.start > now; }))
            return next;
    }
    // The end is exclusive: an event that ends exactly now is over.
    if (auto underWay = first(
            [&](const ShelfCalendarEvent& event) { return !event.allDay && event.start <= now && event.end > now; }))
        return underWay;
    return current;
}

QString weatherStatusMessage(ShelfWeatherStatus status, std::optional<ShelfWeatherFailure> failure)
{
    switch (status) {
    case ShelfWeatherStatus::failed:
        // Any other failure, or none at all, gets the sentence about the network.
        return failure == ShelfWeatherFailure::invalidManualLocation
                   ? L10n::translate(u"请搜索并选择一个城市，以取得有效的位置。"_s)
                   : L10n::translate(u"天气请求失败，请检查网络后重试。"_s);
    case ShelfWeatherStatus::disabled: return L10n::translate(u"天气已关闭。"_s);
    case ShelfWeatherStatus::notConfigured: return L10n::translate(u"尚未配置天气服务。"_s);
    case ShelfWeatherStatus::permissionRequired:
        return L10n::translate(u"允许定位后显示当地天气，也可以在设置中选择城市。"_s);
    case ShelfWeatherStatus::permissionDenied:
        return L10n::translate(u"定位权限未允许。请在桌面的定位设置里允许，或手动选择城市。"_s);
    case ShelfWeatherStatus::locationUnavailable:
        return L10n::translate(u"暂时无法确定当前位置，请重试或手动选择城市。"_s);
    case ShelfWeatherStatus::loading: return L10n::translate(u"正在读取天气…"_s);
    case ShelfWeatherStatus::available: break;
    }
    return L10n::translate(u"天气已更新。"_s);
}

QString formattedTemperature(double celsius, ShelfTemperatureUnit unit)
{
    // Converting before rounding matters: 20.3 °C is 68.54 °F and shows 69, while rounding first
    // would give 68. The finite test follows, so it also catches an overflow in the conversion.
    const double degrees = unit == ShelfTemperatureUnit::fahrenheit ? celsius * 9 / 5 + 32 : celsius;
    if (!std::isfinite(degrees))
        return u"—"_s;
    return QString::number(std::round(degrees), 'f', 0) + u'°';
}

std::optional<QString> weatherChanceText(const std::vector<ShelfWeatherHour>& hourly, const QDateTime& now)
{
    const QDateTime horizon = now.addSecs(86'400);
    const auto found = std::ranges::find_if(hourly, [&](const ShelfWeatherHour& hour) {
        // The limits are strict: a chance of exactly 0.3 does not count, nor does an hour exactly
        // one day ahead.
        return hour.time < horizon && std::isfinite(hour.precipitationChance) && hour.precipitationChance > 0.3;
    });
    if (found == hourly.end())
        return std::nullopt;
    // The cast cuts off the fraction, so 0.456 shows as 45%. The cap of 1e6 keeps the product at
    // 1e8, which an int can hold.
    return QString::number(static_cast<int>(std::min(found->precipitationChance, 1e6) * 100)) + u'%';
}

std::optional<QString> weatherPlaceName(const ShelfWeatherSnapshot& weather, ShelfWeatherLocationSource source)
{
    // A known place is named whatever the status. Without one, only available weather for the
    // current location gets the unknown label.
    if (weather.place)
        return weather.place->name;
    if (weather.status == ShelfWeatherStatus::available && source == ShelfWeatherLocationSource::currentLocation)
        return L10n::translate(u"未知"_s);
    return std::nullopt;
}

AppearanceColor agentColor(ShelfAgentKind agent)
{
    // Every kind other than codex shares the second colour.
    if (agent == ShelfAgentKind::codex)
        return {.red = 0.31, .green = 0.455, .blue = 1.0, .alpha = 1};
    return {.red = 0.965, .green = 0.365, .blue = 0.18, .alpha = 1};
}

AppearanceColor agentOffline(const AppearanceColor& ink)
{
    AppearanceColor faded = ink;
    // Replaces the ink's own alpha instead of scaling it.
    faded.alpha = 0.98;
    return faded;
}

ShelfAgentPixelPattern::Status agentPixelStatus(const std::vector<ShelfAgentSession>& sessions, bool listening)
{
    if (!listening)
        return ShelfAgentPixelPattern::Status::offline;
    // Must be tested before `front()`, which is undefined on an empty list.
    if (sessions.empty())
        return ShelfAgentPixelPattern::Status::ready;
    // The latest session alone decides, even when an older one is busier.
    return ShelfAgentPixelPattern::status(ShelfAgentActivityRules::ordered(sessions).front().state);
}

std::vector<AppearanceColor> agentPixelColors(const std::vector<ShelfAgentSession>& sessions, bool listening, bool held,
                                              const AppearanceColor& ink)
{
    std::vector<AppearanceColor> colors;
    if (listening) {
        // `held` is passed as `completed`, so during a lease only the latest session is drawn,
        // even an idle one.
        for (const ShelfAgentSession& session : ShelfAgentActivityRules::pixelSessions(sessions, held))
            colors.push_back(agentColor(session.agent));
    }
    // Reached with no colour when the endpoint is not listening, and also when it listens but no
    // session qualifies, for instance when all are idle and no lease is held.
    if (colors.empty())
        colors.push_back(agentOffline(ink));
    return colors;
}

std::optional<AppearanceColor> agentDominantColor(const std::vector<ShelfAgentSession>& sessions, bool listening)
{
    if (!listening)
        return std::nullopt;
    const std::vector<ShelfAgentSession> inOrder = ShelfAgentActivityRules::ordered(sessions);
    // Skips idle sessions, so with an idle latest session the colour comes from the next one that
    // is not idle.
    const auto busy = std::ranges::find_if_not(inOrder, isIdle);
    return busy == inOrder.end() ? std::nullopt : std::optional(agentColor(busy->agent));
}

QString agentCountText(const std::vector<ShelfAgentSession>& sessions, bool held)
{
    // Everything but idle counts here, so waiting, failed and finished sessions are included along
    // with working ones.
    const auto busy = std::ranges::count_if(sessions, std::not_fn(isIdle));
    if (busy > 0)
        return QString::number(busy);
    // With no such session, a held lease still shows 1, matching the single latest session that
    // `agentPixelColors` draws then.
    return held ? u"1"_s : u"•"_s;
}

QString mediaTitle(const ShelfMediaTrack* track)
{
    if (track == nullptr)
        return L10n::translate(u"没有正在播放的歌曲"_s);
    const QString title = Text::trimmed(track->title.value_or(QString()));
    // A title of nothing but white space is trimmed to empty and counts as untitled.
    return title.isEmpty() ? L10n::translate(u"未命名媒体"_s) : title;
}

QString mediaStatusMessage(const ShelfMediaServiceStatus& status)
{
    using namespace ShelfMediaStatus;
    // The branch is chosen at compile time for each alternative of the status, and all return the
    // source text, which is translated once at the end. An alternative not named here lands in the
    // last branch, so a new state needs its own branch or it will ask for a reinstall.
    const auto sentence = [](const auto& state) -> QString {
        using State = std::decay_t<decltype(state)>;
        if constexpr (std::is_same_v<State, AutomationPermissionRequired> || std::is_same_v<State, AutomationDenied>)
            return u"需要允许控制所选播放器。"_s;
        else if constexpr (std::is_same_v<State, PlayerNotRunning>)
            return u"请先打开所选播放器。"_s;
        else if constexpr (std::is_same_v<State, ProviderUnavailable>)
            return u"所选播放器当前不可用。"_s;
        else if constexpr (std::is_same_v<State, Failed>)
            return u"读取播放器状态失败。"_s;
        else if constexpr (std::is_same_v<State, Stopped> || std::is_same_v<State, Starting>)
            return u"正在读取播放器状态…"_s;
        else if constexpr (std::is_same_v<State, Active>)
            return u"播放器已连接，当前没有可显示的曲目。"_s;
        else if constexpr (std::is_same_v<State, NoTrack>)
            return u"播放音乐后，封面和控制会显示在这里。"_s;
        else
            return u"媒体组件不可用，请重新安装完整的 Pellmora 应用。"_s;
    };
    return L10n::translate(std::visit(sentence, status));
}

} // namespace Pellmora::ShelfDisplayValues

namespace Pellmora::ShelfWeatherAlertText {

QString title(const ShelfWeatherAlert& alert)
{
    struct Texts {
        const char16_t* inHours;
        const char16_t* soon;
    };
    const bool starting = alert.phase == ShelfWeatherAlert::Phase::starting;
    // Picks both wordings for the hazard and phase first; the hours then decide between them. Ice
    // leaves the switch and takes the final pair, which also gives every path a return value.
    const Texts texts = [&]() -> Texts {
        switch (alert.hazard) {
        case ShelfWeatherHazard::rain:
            return starting ? Texts{u"%@ 小时后降雨", u"即将降雨"} : Texts{u"%@ 小时后雨停", u"降雨将停"};
        case ShelfWeatherHazard::snow:
            return starting ? Texts{u"%@ 小时后降雪", u"即将降雪"} : Texts{u"%@ 小时后雪停", u"降雪将停"};
        case ShelfWeatherHazard::ice: break;
        }
        return starting ? Texts{u"%@ 小时后结冰", u"即将结冰"} : Texts{u"%@ 小时后冰停", u"结冰将停"};
    }();
    // Zero or negative hours take the wording without a number, so rain starting in 3 hours names
    // the 3 and rain starting in 0 is announced as imminent.
    if (alert.hours <= 0)
        return L10n::translate(QString::fromUtf16(texts.soon));
    return L10n::format(QString::fromUtf16(texts.inHours), alert.hours);
}

} // namespace Pellmora::ShelfWeatherAlertText
