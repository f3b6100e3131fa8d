/*
 * Checks how stored trigger JSON is read when it is incomplete, out of range or damaged. Values
 * are brought into range and unreadable parts are dropped as narrowly as possible. Encoding the
 * result again shows what was really kept.
 */
#include <PellmoraCore/Triggers/TriggerPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Foundation/Printers.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(TriggerCondition, IsNormalisedWhenRead)
{
    // Minutes wrap around the day of 1440, so -60 becomes 1380 and 1500 becomes 60, while a
    // percentage is clamped. Weekdays outside 1 to 7 and repeated ones go. A region without a
    // longitude is left out whole.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"kind":"focus","app":3})", R"({"kind":"focus"})"},
        {R"({"kind":"battery","battery":{"when":"under","percent":150}})",
         R"({"battery":{"percent":100,"when":"onBattery"},"kind":"battery"})"},
        {R"({"kind":"time","time":{"from":-60,"to":1500,"weekdays":[0,1,8,7,7]}})",
         R"({"kind":"time","time":{"from":1380,"to":60,"weekdays":[1,7]}})"},
        {R"({"kind":"script","script":{"interval":90}})", R"({"kind":"script","script":{"interval":60,"script":""}})"},
        {R"({"kind":"location","location":{"region":{"latitude":1}}})",
         R"({"kind":"location","location":{"when":"inside"}})"},
        {R"({"kind":"wifi"})", R"({"kind":"wifi","wifi":{"ssid":"","when":"connectedToAny"}})"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(Json::encode(Json::decode<TriggerCondition>(stored)), QByteArray(written));
    EXPECT_EQ(Json::decode<LocationCondition::Region>(R"({"latitude":1,"longitude":2,"radius":10})").radius, 1000);
}

TEST(TriggerPreferences, DamageCostsOnlyTheConditionOrTriggerThatHoldsIt)
{
    // A half-readable item costs its whole trigger, but a bad builtIn or presetID doesn't. One
    // time condition comes out of the two, with the later one's start, and it precedes app
    // although it is stored after it.
    const auto preferences = Json::decode<TriggerPreferences>(R"({"triggers": [null, {"name": "no id"},
        {"id": "6A1F3C52-1D0B-4C55-9E66-2F6C3A0B7111", "items": [{"itemKey": "half"}]},
        {"id": "6A1F3C52-1D0B-4C55-9E66-2F6C3A0B7112", "builtIn": 3, "presetID": "x", "conditions": [
            {"kind": "time"}, {"kind": "Focus"}, {"kind": "app"}, {"kind": "time", "time": {"from": 5}}]}]})");
    ASSERT_EQ(preferences.triggers.size(), 1U);
    EXPECT_EQ(preferences.triggers[0].conditions.value(),
              (std::vector<TriggerCondition>{{TimeCondition{.from = 5}}, {AppCondition{}}}));
}

TEST(TriggerPreferences, HasTheBuiltInTriggersOnlyUntilAListIsStored)
{
    // Null counts as nothing stored, whereas an empty list is a stored choice and stays empty.
    EXPECT_EQ(Json::decode<TriggerPreferences>(R"({"triggers": null})").triggers.size(), 3U);
    EXPECT_TRUE(Json::decode<TriggerPreferences>(R"({"triggers": []})").triggers.empty());
    EXPECT_EQ(Json::decode<TriggerPreferences>(Json::encode(TriggerPreferences{})), TriggerPreferences{});
}

} // namespace
} // namespace Pellmora
