/*
 * Feeds battery, agent and preference values into a running ShelfModel and checks the texts,
 * colours and states that its display derives from them. The signals of the rig's fake services
 * carry the values in, and the same display reference is asked again after each one, so every
 * answer has to come from the current state. The rig must be started before the first signal.
 */
#include <PellmoraShelf/Model/ShelfModel.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/Printers.h>
#include <Support/Shelf/ShelfModelRig.h>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

using namespace Testing;

// The display reads what the readings and activities hold at the moment it is asked.
TEST(ShelfDisplay, ShowsTheReadingsInForce)
{
    // The expected texts are English, so the language is set before the model is built.
    const ScopedLanguage english(InterfaceLanguage::english);
    ShelfModelRig rig;
    const ShelfDisplay& display = rig.model().display();
    rig.start();

    Q_EMIT rig.system.snapshotReported({.batteryPercent = 15.4, .connectedToPower = false});
    EXPECT_TRUE(display.isBatteryLow());
    EXPECT_EQ(display.batteryCardTitle(), u"Low Battery"_s);
    EXPECT_EQ(display.batteryCardSubtitle(), std::nullopt) << "the monitor gives no estimate";
    // The charge is the same 15.4 as before; connecting the power is enough to end the low state.
    // The subtitle drops the fraction and shows 15%.
    Q_EMIT rig.system.snapshotReported({.batteryPercent = 15.4, .charging = true, .connectedToPower = true});
    EXPECT_FALSE(display.isBatteryLow());
    EXPECT_EQ(display.batteryCardSubtitle(), u"15%"_s);
    EXPECT_EQ(display.headphoneAlertSubtitle(), u"Connected"_s);
    EXPECT_EQ(display.weatherStatusMessage(), u"Weather is off."_s);
    EXPECT_EQ(display.mediaTitle(), u"Nothing is playing"_s);

    const AppearanceColor ink{.red = 1, .green = 1, .blue = 1};
    EXPECT_EQ(display.agentPixelStatus(), ShelfAgentPixelPattern::Status::offline);
    EXPECT_EQ(display.agentCountText(), u"•"_s);
    // No session is known yet, so the dot gives way to 1 only because the agents activity is
    // showing.
    rig.model().activities().show(ShelfActivityKind::agents, 5);
    EXPECT_EQ(display.agentCountText(), u"1"_s) << "a session just finished";
    const ShelfAgentSession working{.id = u"a"_s,
                                    .agent = ShelfAgentKind::codex,
                                    .state = ShelfAgentState::working,
                                    .updatedAt = QDateTime::fromSecsSinceEpoch(5)};
    Q_EMIT rig.agents.changed({.sessions = {working}, .listening = true});
    EXPECT_EQ(display.agentPixelStatus(), ShelfAgentPixelPattern::Status::executing);
    EXPECT_EQ(display.agentDominantColor(), ShelfDisplayValues::agentColor(ShelfAgentKind::codex));
    // The colour of the working agent is used, not the ink passed in.
    EXPECT_EQ(display.agentPixelColors(ink), std::vector{ShelfDisplayValues::agentColor(ShelfAgentKind::codex)});

    rig.preferences.weather.temperatureUnit = ShelfTemperatureUnit::fahrenheit;
    rig.model().apply(rig.preferences, true);
    // 21.5 × 1.8 + 32 = 70.7, which is rounded to 71.
    EXPECT_EQ(display.formattedTemperature(21.5), u"71°"_s);
}

} // namespace
} // namespace Pellmora
