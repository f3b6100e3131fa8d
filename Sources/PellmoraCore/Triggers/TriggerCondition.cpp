/*
 * Describes how trigger conditions are stored as JSON and brings their values into range. A
 * condition is stored as its kind, with its settings in a record under that kind's raw value. The
 * same describe methods serve reading and writing, so changing a key affects both.
 */
#include <PellmoraCore/Triggers/TriggerCondition.h>

#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Variant.h>

#include <cmath>

namespace Pellmora {

void AppCondition::describe(Json::Fields& fields)
{
    fields.defaulted("bundleIdentifier", bundleIdentifier);
    fields.defaulted("name", name);
    fields.forgiving("when", when);
}

void BatteryCondition::describe(Json::Fields& fields)
{
    fields.forgiving("when", when);
    fields.defaulted("percent", percent);
}

// An infinite or not-a-number radius becomes the minimum too; std::max alone would let either
// through.
LocationCondition::Region::Region(double centreLatitude, double centreLongitude, double metres)
    : latitude(centreLatitude)
    , longitude(centreLongitude)
    , radius(std::isfinite(metres) ? std::max(metres, minimumRadius) : minimumRadius)
{
}

void LocationCondition::Region::describe(Json::Fields& fields)
{
    fields.required("latitude", latitude);
    fields.required("longitude", longitude);
    // Reading fills the fields without going through the constructor above, so the lower bound is
    // applied here as well.
    fields.clamped("radius", radius, minimumRadius, std::numeric_limits<double>::max());
}

void LocationCondition::describe(Json::Fields& fields)
{
    fields.forgiving("region", region);
    fields.forgiving("when", when);
}

qint64 TimeCondition::minuteOfDay(qint64 minutes)
{
    // The remainder keeps the sign of its left side, hence the added day: with 1440 minutes a day,
    // -30 gives 1410 and 1500 gives 60.
    return (minutes % minutesPerDay + minutesPerDay) % minutesPerDay;
}

std::set<qint64> TimeCondition::validWeekdays(std::set<qint64> days)
{
    // Days out of range are dropped, not moved to the nearest valid one: 0, 3, 9 leaves just 3.
    std::erase_if(days, [](qint64 day) { return day < 1 || day > 7; });
    return days;
}

void TimeCondition::describe(Json::Fields& fields)
{
    fields.defaulted("from", from);
    fields.defaulted("to", to);
    fields.defaulted("weekdays", weekdays);
}

void ScriptCondition::describe(Json::Fields& fields)
{
    fields.defaulted("script", script);
    fields.defaulted("interval", interval);
}

void WiFiCondition::describe(Json::Fields& fields)
{
    fields.forgiving("when", when);
    fields.defaulted("ssid", ssid);
}

TriggerCondition TriggerCondition::initial(Kind kind)
{
    switch (kind) {
    case Kind::app: return {AppCondition{}};
    case Kind::battery: return {BatteryCondition{}};
    case Kind::location: return {LocationCondition{}};
    case Kind::time: return {TimeCondition{}};
    case Kind::script: return {ScriptCondition{}};
    case Kind::wifi: return {WiFiCondition{}};
    case Kind::focus: return {FocusCondition{}};
    }
    // A new kind needs its own case above, since reaching this point is undefined behaviour.
    std::unreachable();
}

void TriggerCondition::describe(Json::Fields& fields)
{
    Kind storedKind = kind();
    fields.required("kind", storedKind);
    // Makes the payload the type that the stored kind calls for before its record is read. When
    // writing, this would wipe the settings about to be saved.
    if (fields.isReading())
        *this = initial(storedKind);
    // Focus has no settings, so its kind alone is stored.
    match(
        payload, [](FocusCondition&) {},
        [&](auto& record) { fields.defaulted(rawValue(storedKind).toStdString(), record); });
}

bool TriggerCondition::operator==(const TriggerCondition&) const = default;

} // namespace Pellmora
