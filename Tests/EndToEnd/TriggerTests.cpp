/*
 * Runs the program with triggers in its configuration and watches the bar as what they wait for
 * begins and ends: a program's run, or a state reported by mock battery and network services. The
 * fixture lays out the samples, and each test adds presets and triggers through a reference to the
 * configuration before it launches. A trigger here either applies a preset or shows items of its
 * own.
 */
#include <Support/Live/MockService.h>
#include <Support/Platform/RunningPellmora.h>

namespace Pellmora {
namespace {

using namespace Testing;

/// Samples 0 and 1 are hidden, and 2 is visible.
class Triggers : public testing::Test, protected RunningPellmora {
protected:
    Triggers()
    {
        addSample(0, ItemRegion::hidden);
        addSample(1, ItemRegion::hidden);
        addSample(2, ItemRegion::visible);
        preferences.layoutMode = LayoutMode::live;
        preferences.advanced.temporaryShowDuration = 0;
    }

    static KeyedItem item(int sample) { return {SampleApplication::numbered(sample).identifier, u"status"_s}; }

    QUuid addPresetShowing(int sample)
    {
        return preferences.presets.presets.emplace_back(QUuid::createUuid(), QString(), Preset::Lists{{item(sample)}})
            .id;
    }

    // The reference points into the list of triggers, so use it at once: another addTrigger may
    // move the list's elements.
    Trigger& addTrigger(TriggerCondition condition)
    {
        Trigger trigger{.id = QUuid::createUuid(), .isActive = true};
        trigger.set(std::move(condition));
        return preferences.triggers.triggers.emplace_back(trigger);
    }

    AppPreferences& preferences = configuration.preferences;
};

TEST_F(Triggers, AnApplicationAppliesAPresetAndItsEndBringsTheEarlierOneBack)
{
    preferences.presets.applyOnLaunch = true;
    preferences.presets.lastApplied = addPresetShowing(0);
    addTrigger({AppCondition{u"xlogo"_s}}).presetID = addPresetShowing(1);
    // This one never answers, and must be in nobody's way.
    addTrigger({ScriptCondition{u"yes"_s}}).presetID = addPresetShowing(2);
    launch();
    ASSERT_TRUE(comesToShow({0}));

    ChildProcess application(u"xlogo"_s);
    ASSERT_TRUE(comesToShow({1}));
    application.terminate();
    EXPECT_TRUE(comesToShow({0}));
    // The presets changed what is shown, not the stored layout, where sample 2 alone is visible.
    EXPECT_EQ(storedIn(ItemRegion::visible), Samples{2});
}

TEST_F(Triggers, BatteryAndWiFiShowItemsForAsLongAsTheirServicesSaySo)
{
    preferences.advanced.reducesEnergyOnBattery = false;
    addTrigger({BatteryCondition{BatteryCondition::When::below, 20}}).items = {item(0)};
    addTrigger({WiFiCondition{WiFiCondition::When::disconnectedFromAll}}).items = {item(1)};
    launch();
    ASSERT_TRUE(comesToShow({2}));
    {
        // Both mocks live only in this block. Their end takes the battery and the network away,
        // and the bar must then go back to sample 2.
        const auto upower = MockService::upower();
        upower.call(u"AddDischargingBattery"_s, {u"main"_s, u"Main"_s, 10.0, 60LL});
        ASSERT_TRUE(comesToShow({0, 2}));

        const auto network = MockService::networkManager();
        constexpr int disconnected = 30;
        network.call(u"AddWiFiDevice"_s, {u"radio"_s, u"wlan0"_s, disconnected});
        ASSERT_TRUE(comesToShow({1, 0, 2}));
    }
    EXPECT_TRUE(comesToShow({2}));
}

} // namespace
} // namespace Pellmora
