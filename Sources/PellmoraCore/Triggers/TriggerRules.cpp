/*
 * Turns one snapshot of facts into the ids of the triggers that fire, and those ids into the items
 * and presets they ask for. The set from fired is what wantedItems and firingPresets take. On the
 * way to it, allMet goes through a trigger's conditions and Judge tests each one by its kind.
 * Apart from the facts, nextTimeBoundary works out from the clock when a time condition may next
 * change. Nothing is kept between calls.
 */
#include <PellmoraCore/Triggers/TriggerRules.h>

#include <PellmoraFoundation/Text.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pellmora::TriggerRules {

namespace {

constexpr double earthDiameter = 12'742'000;
constexpr qint64 secondsPerDay = 86'400;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

/// Sunday is 1 and Saturday is 7.
int weekday(QDate day)
{
    // Qt counts from Monday as 1 to Sunday as 7, so Sunday gives 7 % 7 + 1 = 1 and Saturday 6 + 1
    // = 7.
    return day.dayOfWeek() % 7 + 1;
}

/// Tests each kind of condition against the facts.
struct Judge {
    QUuid trigger;
    const TriggerFacts& facts;
    const QTimeZone& zone;

    bool operator()(const AppCondition& app) const
    {
        if (app.bundleIdentifier.isEmpty())
            return false;
        // An absent frontmost application equals no identifier, so the comparison is false without
        // a check of its own.
        return app.when == AppCondition::When::open ? facts.runningApplications.contains(app.bundleIdentifier)
                                                    : facts.frontmostApplication == app.bundleIdentifier;
    }

    bool operator()(const BatteryCondition& battery) const
    {
        if (!facts.battery)
            return false;
        switch (battery.when) {
        case BatteryCondition::When::onBattery: return facts.battery->onBattery;
        case BatteryCondition::When::charging: return facts.battery->charging;
        // The limit itself counts as below: at exactly 50 percent with a limit of 50, below holds
        // and above does not, so one of the two is always true.
        case BatteryCondition::When::below: return facts.battery->percent <= double(battery.percent);
        case BatteryCondition::When::above: return facts.battery->percent > double(battery.percent);
        }
        std::unreachable();
    }

    bool operator()(const LocationCondition& location) const
    {
        if (!location.region || !facts.location)
            return false;
        const TriggerFacts::Coordinate centre{location.region->latitude, location.region->longitude};
        // A centre off the globe, or one that is not a number, fails here and makes both inside
        // and outside false.
        const bool isOnEarth = std::abs(centre.latitude) <= 90 && std::abs(centre.longitude) <= 180;
        const bool isInside = distance(centre, *facts.location) <= location.region->radius;
        return isOnEarth && isInside == (location.when == LocationCondition::When::inside);
    }

    bool operator()(const TimeCondition& window) const { return contains(window, facts.now, zone); }
    // A trigger whose script has no verdict yet counts as no.
    bool operator()(const ScriptCondition&) const { return facts.scriptResults.value(trigger, false); }
    bool operator()(const WiFiCondition& wifi) const { return facts.wifi && isMet(wifi, *facts.wifi); }
    bool operator()(const FocusCondition&) const { return facts.focusActive; }
};

/// The moments at which the clocks of `zone` show that time, earliest first: two when they are put back over it, and
/// the moment of the jump when they skip it.
QList<QDateTime> momentsShowing(QDate day, QTime time, const QTimeZone& zone)
{
    // The wall time is first written down as if it were UTC; taking away the zone's offset then
    // gives the real moment. The offsets come from a day before and a day after, and one counts
    // only if it is in force at the moment it leads to. When clocks go back from +2 to +1 hours at
    // 03:00, 02:30 gives 00:30 and 01:30 UTC. Without a change, both samples give the same moment
    // twice, which does no harm to a search for the first later one.
    const QDateTime shown(day, time, Qt::UTC);
    const QDateTime dayBefore = shown.addSecs(-secondsPerDay);
    QList<QDateTime> moments;
    for (const QDateTime& sample : {dayBefore, shown.addSecs(secondsPerDay)}) {
        const int offset = zone.offsetFromUtc(sample);
        if (const QDateTime moment = shown.addSecs(-offset); zone.offsetFromUtc(moment) == offset)
            moments.append(moment);
    }
    // Neither offset fits a time that was skipped. The search starts a day early so that it finds
    // the jump itself.
    if (moments.isEmpty())
        moments.append(zone.nextTransition(dayBefore).atUtc);
    return moments;
}

/// Every time condition also changes at midnight, so nothing later than tomorrow is ever needed.
std::optional<QDateTime> nextOccurrence(int minuteOfDay, const QDateTime& after, const QTimeZone& zone)
{
    const QDate today = after.toTimeZone(zone).date();
    for (const QDate day : {today, today.addDays(1)}) {
        for (const QDateTime& moment : momentsShowing(day, QTime(minuteOfDay / 60, minuteOfDay % 60), zone)) {
            // Strictly later, so that asking again from a boundary moves on to the next one. At
            // 10:00, today's 09:00 is passed over for tomorrow's.
            if (moment > after)
                return moment;
        }
    }
    return std::nullopt;
}

} // namespace

QSet<QUuid> fired(const TriggerPreferences& preferences, const TriggerFacts& facts, const QTimeZone& zone)
{
    QSet<QUuid> ids;
    for (const Trigger& trigger : preferences.triggers) {
        if (preferences.enabled && trigger.isActive && allMet(trigger, facts, zone))
            ids.insert(trigger.id);
    }
    return ids;
}

bool allMet(const Trigger& trigger, const TriggerFacts& facts, const QTimeZone& zone)
{
    // all_of is true for an empty list, so the check for emptiness is what keeps a trigger without
    // conditions from firing.
    return !trigger.conditions->empty() && std::ranges::all_of(trigger.conditions.value(), [&](const auto& condition) {
        return isMet(condition, trigger.id, facts, zone);
    });
}

bool othersMet(const Trigger& trigger, const TriggerFacts& facts, const QTimeZone& zone)
{
    // Script conditions are passed over whatever their last verdict, so a trigger with nothing but
    // a script gives true.
    return std::ranges::all_of(trigger.conditions.value(), [&](const TriggerCondition& condition) {
        return condition.kind() == TriggerCondition::Kind::script || isMet(condition, trigger.id, facts, zone);
    });
}

bool isMet(const TriggerCondition& condition, QUuid trigger, const TriggerFacts& facts, const QTimeZone& zone)
{
    // The variant picks the overload of Judge, so a new kind of condition does not compile until
    // Judge can test it.
    return std::visit(Judge{trigger, facts, zone}, condition.payload);
}

bool isMet(const WiFiCondition& condition, const TriggerFacts::WiFi& reading)
{
    using enum WiFiCondition::When;
    if (!condition.needsNetworkName())
        return reading.connected == (condition.when == connectedToAny);

    const QString name = Text::trimmedOfSpaces(condition.ssid);
    // While connected to a network whose name cannot be read, neither connectedTo nor
    // notConnectedTo can be decided, and both are false. Without any connection, notConnectedTo
    // holds.
    if (name.isEmpty() || (reading.connected && !reading.ssid))
        return false;
    const bool isJoined = reading.connected && reading.ssid == name;
    return isJoined == (condition.when == connectedTo);
}

bool contains(const TimeCondition& window, const QDateTime& date, const QTimeZone& zone)
{
    const QDateTime local = date.toTimeZone(zone);
    if (!local.isValid())
        return false;
    const qint64 minute = local.time().hour() * 60 + local.time().minute();
    const bool startsToday = window.weekdays->contains(weekday(local.date()));
    const bool startedYesterday = window.weekdays->contains(weekday(local.date().addDays(-1)));

    // Equal ends cover the chosen calendar day from midnight to midnight, not 24 hours counted
    // from the start time.
    if (window.from == window.to)
        return startsToday;
    if (window.from < window.to)
        return startsToday && minute >= window.from && minute < window.to;
    // The part after midnight belongs to the day before. With 22:00 to 06:00 on Fridays only,
    // Saturday 05:00 is minute 300, below 360, and Friday was yesterday, so it is inside; Friday
    // 05:00 is not.
    return (startsToday && minute >= window.from) || (startedYesterday && minute < window.to);
}

double distance(TriggerFacts::Coordinate a, TriggerFacts::Coordinate b)
{
    // The squared sine also takes care of the date line: longitudes 179 and -179 differ by 358
    // degrees, yet count as 2 degrees apart.
    const auto haversine = [](double degrees) { return std::pow(std::sin(radians(degrees) / 2), 2); };
    const double h =
        haversine(b.latitude - a.latitude)
        + std::cos(radians(a.latitude)) * std::cos(radians(b.latitude)) * haversine(b.longitude - a.longitude);
    // Rounding can lift the root slightly above 1, where asin gives no number, hence the min. For
    // points a quarter of the globe apart, h is 0.5 and the result about 10,008 km.
    return std::asin(std::min(std::sqrt(h), 1.0)) * earthDiameter;
}

QSet<KeyedItem> wantedItems(const TriggerPreferences& preferences, const QSet<QUuid>& fired)
{
    QSet<KeyedItem> items;
    for (const Trigger& trigger : preferences.triggers) {
        if (fired.contains(trigger.id))
            items.unite({trigger.items.begin(), trigger.items.end()});
    }
    return items;
}

std::vector<PresetActivation::Firing> firingPresets(const TriggerPreferences& preferences, const QSet<QUuid>& fired)
{
    std::vector<PresetActivation::Firing> firings;
    // The set of ids has no order, so the walk follows the preferences. Two fired triggers with
    // the same preset give two firings.
    for (const Trigger& trigger : preferences.triggers) {
        if (trigger.presetID && fired.contains(trigger.id))
            firings.push_back({.trigger = trigger.id, .preset = *trigger.presetID});
    }
    return firings;
}

std::optional<QDateTime> nextTimeBoundary(const QDateTime& after, const TriggerPreferences& preferences,
                                          const QTimeZone& zone)
{
    constexpr int midnight = 0;
    std::set<qint64> minutes;
    for (const Trigger& trigger : preferences.triggers) {
        // Midnight is added because the weekday changes there. For 09:00 to 17:00 asked at 10:00,
        // the candidates are 09:00 and 00:00 tomorrow and 17:00 today, and 17:00 wins. Weekdays
        // are not looked at, so the verdict may stay the same at the moment returned.
        if (const auto* window = trigger.condition<TimeCondition>(); window && trigger.isActive)
            minutes.insert({window->from, window->to, midnight});
    }

    std::optional<QDateTime> earliest;
    for (const qint64 minute : minutes) {
        if (const auto moment = nextOccurrence(static_cast<int>(minute), after, zone);
            moment && (!earliest || moment < earliest))
            earliest = moment;
    }
    return earliest;
}

bool scriptResult(const QString& output)
{
    // Trimming drops the line break that commands usually print last. The whole output must be the
    // word, so longer text and empty output mean no.
    const QString word = output.trimmed().toLower();
    return word == u"1" || word == u"yes" || word == u"true";
}

} // namespace Pellmora::TriggerRules
