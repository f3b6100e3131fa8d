/*
 * Checks trigger conditions against given facts, time windows against given moments, and the
 * search for the next moment at which a window may change. Facts, moment and time zone are all
 * passed in, so the results don't depend on the clock or zone of the machine.
 */
#include <PellmoraCore/Triggers/TriggerRules.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

// Keeps the offset in the text, which tells the two passes through a repeated hour apart.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

TEST(TriggerRules, ConditionsHoldOnTheirFactsAndNeverWithoutThem)
{
    using Battery = BatteryCondition::When;
    using WiFi = WiFiCondition::When;
    using Region = LocationCondition::Region;
    // The location is one degree of latitude from the origin, about 111,195 metres, just between
    // the two radii tried below.
    const TriggerFacts facts{.battery = {{.onBattery = true, .percent = 20}},
                             .wifi = {{.connected = true, .ssid = u"Home"_s}},
                             .runningApplications = {u"editor"_s},
                             .frontmostApplication = u"panel"_s,
                             .location = {{1, 0}}};
    // At exactly 20 percent, below holds and above doesn't. Network names are trimmed but compared
    // with case, so "home" is a different network, while a blank name fails even the negative
    // condition. Latitude 91 doesn't exist, so that region has no outside either.
    const std::pair<TriggerCondition, bool> cases[] = {
        {{AppCondition{u"editor"_s}}, true},
        {{AppCondition{u"editor"_s, {}, AppCondition::When::frontmost}}, false},
        {{BatteryCondition{Battery::below, 20}}, true},
        {{BatteryCondition{Battery::above, 20}}, false},
        {{BatteryCondition{Battery::charging}}, false},
        {{WiFiCondition{WiFi::connectedTo, u" Home "_s}}, true},
        {{WiFiCondition{WiFi::notConnectedTo, u"home"_s}}, true},
        {{WiFiCondition{WiFi::notConnectedTo, u" "_s}}, false},
        {{WiFiCondition{WiFi::disconnectedFromAll}}, false},
        {{LocationCondition{Region(0, 0, 111'196)}}, true},
        {{LocationCondition{Region(0, 0, 111'194), LocationCondition::When::outside}}, true},
        {{LocationCondition{Region(91, 0, 1000), LocationCondition::When::outside}}, false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(TriggerRules::isMet(row.first, {}, facts, QTimeZone::utc()), row.second) << &row - cases;
        EXPECT_FALSE(TriggerRules::isMet(row.first, {}, {}, QTimeZone::utc())) << &row - cases;
    }
}

TEST(TriggerRules, AWindowAcrossMidnightBelongsToTheDayItStarts)
{
    // Times are minutes after midnight and weekdays count from Sunday as 1, so 6 is Friday.
    // Saturday 05:59 still belongs to Friday's window, but Friday 05:00 belongs to Thursday's. The
    // start is included and the end is not.
    const TimeCondition fridayNight{.from = 22 * 60, .to = 6 * 60, .weekdays = std::set<qint64>{6}};
    const std::pair<const char*, bool> cases[] = {{"2026-01-02T05:00+01:00", false},
                                                  {"2026-01-02T22:00+01:00", true},
                                                  {"2026-01-03T05:59+01:00", true},
                                                  {"2026-01-03T06:00+01:00", false},
                                                  {"2026-01-03T23:00+01:00", false}};
    for (const auto& [time, holds] : cases)
        EXPECT_EQ(TriggerRules::contains(fridayNight, at(time), QTimeZone("Europe/Berlin")), holds) << time;
}

TEST(TriggerRules, BoundariesFollowTheClocksThroughDaylightSaving)
{
    const TriggerCondition window{TimeCondition{.from = 2 * 60 + 30, .to = 9 * 60}};
    const TriggerPreferences preferences{.triggers = {{.id = {}, .isActive = true, .conditions = std::vector{window}}}};
    // The boundary lies strictly after the given moment, and midnight counts as one too, so 09:00
    // leads to 00:00 and not to 02:30.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-01-05T09:00+01:00", "2026-01-06T00:00+01:00"},
        {"2026-03-29T01:00+01:00", "2026-03-29T03:00+02:00"}, // Half past two is skipped.
        {"2026-03-29T03:00+02:00", "2026-03-29T09:00+02:00"},
        {"2026-10-25T01:00+02:00", "2026-10-25T02:30+02:00"}, // It comes twice.
        {"2026-10-25T02:10+01:00", "2026-10-25T02:30+01:00"},
    };
    for (const auto& [after, boundary] : cases)
        EXPECT_EQ(TriggerRules::nextTimeBoundary(at(after), preferences, QTimeZone("Europe/Berlin")), at(boundary))
            << after;
}

} // namespace
} // namespace Pellmora
