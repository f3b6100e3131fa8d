/*
 * Runs tables of snapshots and expected results through the functions that turn battery,
 * headphone, calendar, weather, agent and media state into display text, colours and levels. Rows
 * sit mostly at the edges where an answer flips: a rounding half, an absent value, a blank name,
 * NaN, or a flag that overrides the rest. The expected texts are literal English, so the fixture
 * fixes the interface language first, and a test that also wants Chinese switches over at its end.
 * Times are built on one fixed UTC day, which keeps the results independent of the clock and zone
 * of the machine.
 */
#include <PellmoraCore/Shelf/Activities/ShelfDisplayValues.h>
#include <PellmoraFoundation/Literals.h>
#include <Support/Core/ScopedLanguage.h>
#include <Support/Foundation/Printers.h>

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

namespace Pellmora {
namespace {

namespace Values = ShelfDisplayValues;
using Alert = ShelfHeadphoneAlert;
using Component = ShelfHeadphoneAlert::Component;
using Device = ShelfBluetoothDevice;

// Stands in the tables for a reading that is present but not a number, which has to end in a
// fallback text such as "0% Battery Left" or a dash.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// GoogleTest builds a new fixture for every test, so a language set in one test body cannot reach
// the next.
class ShelfDisplayValuesTest : public testing::Test {
protected:
    // Must outlive every language switched to inside a test body. Locals of the body are destroyed
    // before this member, so the scopes unwind in reverse order.
    Testing::ScopedLanguage english{InterfaceLanguage::english};
};

TEST_F(ShelfDisplayValuesTest, TitlesTheBatteryCard)
{
    // The alert chooses the wording first, then the reading can override it: an unplugged alert at
    // 10.4% off power is titled "Low Battery", while the same alert at 5% on power still gives the
    // percentage.
    const struct {
        ShelfSystemSnapshot system;
        ShelfBatteryAlert alert;
        // Expected from the reading and the power state alone. The second row shows the
        // difference: its alert is low and so is its title, yet this stays false because the power
        // is connected.
        bool low;
        QString title;
        // Absent and negative minutes both leave no subtitle, but zero is a real answer and reads
        // "0 min". Hours appear from 60 on, so 59 gives "59 min", 60 gives "1h 0m" and 125 gives
        // "2h 5m".
        std::optional<qint64> minutes;
        // While charging, the subtitle is the percentage, and the 30 minutes passed in that row
        // are not used.
        std::optional<QString> subtitle;
    } cases[] = {
        // On power a nearly empty battery is no warning.
        {{.batteryPercent = 5, .connectedToPower = true},
         ShelfBatteryAlert::unplugged,
         false,
         u"5% Battery Left"_s,
         59,
         u"59 min"_s},
        {{.batteryPercent = 5, .connectedToPower = true},
         ShelfBatteryAlert::low,
         false,
         u"Low Battery"_s,
         60,
         u"1h 0m"_s},
        {{.batteryPercent = 5, .charging = true, .connectedToPower = true},
         ShelfBatteryAlert::charging,
         false,
         u"Charging"_s,
         30,
         u"5%"_s},
        {{.batteryPercent = 10.4}, ShelfBatteryAlert::unplugged, true, u"Low Battery"_s, 125, u"2h 5m"_s},
        {{.batteryPercent = 10.5, .connectedToPower = false},
         ShelfBatteryAlert::unplugged,
         false,
         u"11% Battery Left"_s,
         -1,
         std::nullopt},
        {{}, ShelfBatteryAlert::unplugged, false, u"0% Battery Left"_s, std::nullopt, std::nullopt},
        {{.batteryPercent = nan}, ShelfBatteryAlert::unplugged, false, u"0% Battery Left"_s, 0, u"0 min"_s},
    };
    for (const auto& row : cases) {
        // The 10 is the low limit, and it is met by the rounded percentage: 10.4 rounds to 10 and
        // is low, 10.5 rounds to 11 and is not. A missing or NaN reading is not low either,
        // although its title says 0%.
        EXPECT_EQ(Values::isBatteryLow(row.system, 10), row.low) << row.title.toStdString();
        EXPECT_EQ(Values::batteryCardTitle(row.system, row.alert, 10), row.title);
        EXPECT_EQ(Values::batteryCardSubtitle(row.system, row.minutes), row.subtitle) << row.title.toStdString();
    }
}

TEST_F(ShelfDisplayValuesTest, TitlesTheConnectedHeadphones)
{
    // A name of nothing but whitespace counts as no name, so the title has to come from the kind.
    const Device beatsWithoutName{.kind = ShelfBluetoothDevice::Kind::beats, .name = u" \t "_s, .connected = true};
    // Not connected, so neither its name nor its 12% may show, even where it is the first or only
    // device in the list.
    const Device apart{.name = u"Studio"_s, .connected = false, .leftPercent = 12};
    const struct {
        std::optional<std::vector<Device>> devices;
        QString title;
        // The lower of the two ears wins, so 40 and 30 give 30, and one known ear is enough. The
        // overall level counts only when both ears are missing: 40 beats an overall 90, but
        // without ears 70 is shown. The case level of 5 is never taken.
        std::optional<int> level;
    } cases[] = {
        {std::nullopt, u"AirPods"_s, std::nullopt},
        {std::vector{apart}, u"AirPods"_s, std::nullopt},
        {std::vector{apart, beatsWithoutName}, u"Beats"_s, std::nullopt},
        {std::vector{Device{.connected = true}}, u"AirPods"_s, std::nullopt},
        {std::vector{Device{.name = u" Ana's Buds "_s, .connected = true, .leftPercent = 40, .overallPercent = 90}},
         u"Ana's Buds"_s, 40},
        {std::vector{Device{.connected = true, .leftPercent = 40, .rightPercent = 30, .casePercent = 5}}, u"AirPods"_s,
         30},
        {std::vector{Device{.connected = true, .rightPercent = 55}}, u"AirPods"_s, 55},
        {std::vector{Device{.connected = true, .casePercent = 5, .overallPercent = 70}}, u"AirPods"_s, 70},
    };
    for (const auto& row : cases) {
        // The list itself is optional, and a missing list must give the same generic title and
        // absent level as one with no connected device.
        const ShelfSystemSnapshot system{.bluetoothDevices = row.devices};
        EXPECT_EQ(Values::headphoneAlertTitle(system), row.title);
        EXPECT_EQ(Values::compactHeadphoneLevel(system), row.level) << row.title.toStdString();
    }

    // The charge component is worded as "Case", and main has no prefix because it stands for the
    // device as a whole.
    const std::pair<Alert, QString> subtitles[] = {
        {Alert::connected(), u"Connected"_s},
        {Alert::lowBattery(Component::left, 9), u"Left Low Battery • 9%"_s},
        {Alert::lowBattery(Component::right, 10), u"Right Low Battery • 10%"_s},
        {Alert::lowBattery(Component::charge, 3), u"Case Low Battery • 3%"_s},
        {Alert::lowBattery(Component::main, 15), u"Low Battery • 15%"_s},
    };
    for (const auto& [alert, subtitle] : subtitles)
        EXPECT_EQ(Values::headphoneAlertSubtitle(alert), subtitle);
    // Kept at the end because it holds until the body returns; any English expectation after it
    // would fail.
    const Testing::ScopedLanguage chinese(InterfaceLanguage::chinese);
    EXPECT_EQ(Values::headphoneAlertSubtitle(Alert::lowBattery(Component::left, 9)), u"左耳电量低 • 9%"_s);
}

TEST_F(ShelfDisplayValuesTest, ReportsOnlyANewConnection)
{
    // Devices are matched by id, so two distinct ids are needed to tell a second device joining
    // from the first one staying connected.
    const QUuid first = QUuid::createUuid();
    const QUuid second = QUuid::createUuid();
    using Devices = std::optional<std::vector<Device>>;
    const Devices firstOn = std::vector{Device{.id = first, .connected = true}};
    const Devices firstOff = std::vector{Device{.id = first, .connected = false}};
    const Devices bothOn = std::vector{Device{.id = first, .connected = true}, Device{.id = second, .connected = true}};
    // An unknown earlier list is not an empty one. From nullopt nothing is reported, so devices
    // already connected at the first reading raise no alert, while from an empty list the same
    // device is new. One device joining is enough: firstOn to bothOn reports the second. A device
    // leaving reports nothing.
    const struct {
        Devices before, after;
        bool newly;
    } cases[] = {
        {std::nullopt, firstOn, false},  {firstOn, firstOn, false},   {firstOff, firstOn, true},
        {firstOn, bothOn, true},         {bothOn, firstOn, false},    {std::vector<Device>{}, firstOn, true},
        {firstOff, std::nullopt, false}, {firstOff, firstOff, false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(Values::hasNewlyConnected(row.before, row.after), row.newly);
}

// Every time in these tests falls on this one UTC day, so only the hour and minute matter when
// reading a row.
QDateTime at(int hour, int minute)
{
    return {QDate(2026, 3, 2), QTime(hour, minute), QTimeZone::utc()};
}

ShelfCalendarEvent event(const char* id, QDateTime start, QDateTime end, bool allDay = false)
{
    return {.id = QString::fromUtf8(id), .start = start, .end = end, .allDay = allDay};
}

TEST_F(ShelfDisplayValuesTest, PicksTheCompactCalendarEvent)
{
    // The all-day event spans every time asked about up to 17:00, so it would win each lookup if
    // it were not passed over.
    const std::vector events{event("allDay", at(0, 0), at(23, 59), true), event("meeting", at(9, 0), at(10, 0)),
                             event("lunch", at(12, 0), at(13, 0)), event("review", at(15, 0), at(16, 0))};
    const auto current = event("current", at(8, 0), at(8, 5));
    // Reduces the found event to its id, so a failure names the event and an absent result stays
    // nullopt.
    const auto picked = [&](QDateTime now, bool warning, std::optional<ShelfCalendarEvent> fallback) {
        return Values::compactCalendarEvent(events, now, warning, fallback)
            .transform([](const ShelfCalendarEvent& found) { return found.id; });
    };
    EXPECT_EQ(picked(at(9, 30), false, current), u"meeting"_s);
    // While warned, the next timed event wins over the one under way.
    EXPECT_EQ(picked(at(9, 30), true, current), u"lunch"_s);
    // The end is exclusive: at 10:00 the meeting is over. Lunch is still ahead, but without a
    // warning an upcoming event is not picked, so the fallback is returned.
    EXPECT_EQ(picked(at(10, 0), false, current), u"current"_s);
    EXPECT_EQ(picked(at(17, 0), true, std::nullopt), std::nullopt);
    // The fallback comes back as given, although it ended at 08:05; its own times are not compared
    // with now.
    EXPECT_EQ(picked(at(17, 0), true, current), u"current"_s);

    const AppearanceColor own{.red = 1, .green = 0, .blue = 0};
    const AppearanceColor chosen{.red = 0, .green = 0, .blue = 1, .alpha = 0.5};
    // A copy, because the events are const and the plain meeting has no colour set here.
    ShelfCalendarEvent coloured = events[1];
    coloured.color = own;
    // The flag alone decides between the event's own colour and the chosen one, and the chosen one
    // keeps its alpha of 0.5.
    EXPECT_EQ(Values::eventColor(coloured, true, chosen), own);
    EXPECT_EQ(Values::eventColor(coloured, false, chosen), chosen);
}

TEST_F(ShelfDisplayValuesTest, WritesTheWeather)
{
    using Status = ShelfWeatherStatus;
    using Failure = ShelfWeatherFailure;
    // A failure changes the text only when the status is failed: loading with an invalid location
    // still reads as loading. A failed status without a reason uses the same text as a failed
    // request.
    const struct {
        Status status;
        std::optional<Failure> failure;
        QString text;
    } statuses[] = {
        {Status::failed, Failure::requestFailed, u"Weather could not be loaded. Check your network and try again."_s},
        {Status::failed, std::nullopt, u"Weather could not be loaded. Check your network and try again."_s},
        {Status::failed, Failure::invalidManualLocation, u"Search for and select a city to use a valid location."_s},
        {Status::disabled, std::nullopt, u"Weather is off."_s},
        {Status::permissionDenied, std::nullopt,
         u"Location access is not allowed. Allow it in your desktop's location settings, or choose a city manually."_s},
        {Status::notConfigured, std::nullopt, u"The weather service is not set up."_s},
        {Status::loading, Failure::invalidManualLocation, u"Loading weather…"_s},
        {Status::available, std::nullopt, u"Weather updated."_s},
    };
    for (const auto& row : statuses)
        EXPECT_EQ(Values::weatherStatusMessage(row.status, row.failure), row.text);
    // Only the absence of one Chinese character is checked for these two, enough to notice Chinese
    // text under an English interface while leaving the exact wording free.
    for (const Status status : {Status::permissionRequired, Status::locationUnavailable})
        EXPECT_FALSE(Values::weatherStatusMessage(status, std::nullopt).contains(QChar(u'天')));

    // Rounding comes after conversion, and halves go away from zero: 21.5 °C is 70.7 °F and shows
    // 71°, while −0.5 shows −1°. The largest double is finite in Celsius but overflows in
    // Fahrenheit, so it ends in the same dash as NaN.
    const struct {
        double celsius;
        ShelfTemperatureUnit unit;
        QString text;
    } temperatures[] = {
        {21.5, ShelfTemperatureUnit::fahrenheit, u"71°"_s},
        {21.5, ShelfTemperatureUnit::celsius, u"22°"_s},
        {-0.5, ShelfTemperatureUnit::celsius, u"-1°"_s},
        {-40, ShelfTemperatureUnit::fahrenheit, u"-40°"_s},
        {nan, ShelfTemperatureUnit::celsius, u"—"_s},
        {std::numeric_limits<double>::max(), ShelfTemperatureUnit::fahrenheit, u"—"_s},
    };
    for (const auto& row : temperatures)
        EXPECT_EQ(Values::formattedTemperature(row.celsius, row.unit), row.text) << row.celsius;

    const QDateTime now = at(8, 0);
    // Takes the offset from now in seconds, so 3600 is one hour ahead and a negative value is a
    // forecast hour that has already begun.
    const auto hour = [&](qint64 seconds, double chance) {
        return ShelfWeatherHour{.time = now.addSecs(seconds), .precipitationChance = chance};
    };
    // The first hour that qualifies is used, not the highest: 50% from an hour ago wins over 90%
    // later. A chance of 0.3 is too small and NaN is skipped, as is an hour a full day ahead. The
    // percentage is cut, not rounded, so 0.349 gives 34%.
    const struct {
        std::vector<ShelfWeatherHour> hourly;
        std::optional<QString> text;
    } chances[] = {
        {{hour(3600, 0.3)}, std::nullopt},
        {{hour(3600, 0.3), hour(7200, 0.349)}, u"34%"_s},
        {{hour(86'400, 0.9)}, std::nullopt},
        {{hour(-3600, 0.5), hour(3600, 0.9)}, u"50%"_s},
        {{hour(3600, nan), hour(7200, 1)}, u"100%"_s},
    };
    for (const auto& row : chances)
        EXPECT_EQ(Values::weatherChanceText(row.hourly, now), row.text);

    using Source = ShelfWeatherLocationSource;
    // A known place is named even while the weather is still loading.
    const ShelfWeatherSnapshot placed{.status = Status::loading, .place = {{.name = u"Hangzhou"_s}}};
    const ShelfWeatherSnapshot available{.status = Status::available};
    EXPECT_EQ(Values::weatherPlaceName(placed, Source::manual), u"Hangzhou"_s);
    // Weather without a place reads "Unknown" only for the current location; a manual source gives
    // no name, and neither does a default snapshot.
    EXPECT_EQ(Values::weatherPlaceName(available, Source::currentLocation), u"Unknown"_s);
    EXPECT_EQ(Values::weatherPlaceName(available, Source::manual), std::nullopt);
    EXPECT_EQ(Values::weatherPlaceName({}, Source::currentLocation), std::nullopt);
}

TEST_F(ShelfDisplayValuesTest, TitlesWeatherAlertsWithTheirHours)
{
    using Phase = ShelfWeatherAlert::Phase;
    using Hazard = ShelfWeatherHazard;
    // The last number of an alert is its hours. Zero and below have no count to show, so a start
    // reads "soon" and an end reads "stopping".
    const struct {
        ShelfWeatherAlert alert;
        QString title;
    } cases[] = {
        {{Hazard::rain, Phase::starting, 2}, u"Rain 2h"_s},
        {{Hazard::rain, Phase::starting, 0}, u"Rain soon"_s},
        {{Hazard::snow, Phase::starting, 1}, u"Snow 1h"_s},
        {{Hazard::ice, Phase::starting, -1}, u"Ice soon"_s},
        {{Hazard::rain, Phase::stopping, 3}, u"Rain stops 3h"_s},
        {{Hazard::snow, Phase::stopping, 0}, u"Snow stopping"_s},
        {{Hazard::ice, Phase::stopping, 5}, u"Ice stops 5h"_s},
        {{Hazard::ice, Phase::stopping, 0}, u"Ice stopping"_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ShelfWeatherAlertText::title(row.alert), row.title);
    const Testing::ScopedLanguage chinese(InterfaceLanguage::chinese);
    // In Chinese the hours come before the hazard, so the title must be translated as a whole
    // phrase rather than joined from English-ordered pieces.
    EXPECT_EQ(ShelfWeatherAlertText::title({Hazard::snow, Phase::stopping, 4}), u"4 小时后雪停"_s);
}

// The minute sets the update time within the nine o'clock hour, which is what makes one session
// later than another.
ShelfAgentSession agent(ShelfAgentKind kind, ShelfAgentState state, int minute)
{
    return {.agent = kind, .state = state, .updatedAt = at(9, minute)};
}

TEST_F(ShelfDisplayValuesTest, DrawsTheAgentsBox)
{
    using enum ShelfAgentState;
    using Status = ShelfAgentPixelPattern::Status;
    const AppearanceColor ink{.red = 0.1, .green = 0.1, .blue = 0.1};
    // Derived from the ink: the same red, green and blue with an alpha of 0.98, as checked below.
    const AppearanceColor offline = Values::agentOffline(ink);
    const AppearanceColor claude = Values::agentColor(ShelfAgentKind::claudeCode);
    const AppearanceColor codex = Values::agentColor(ShelfAgentKind::codex);
    EXPECT_EQ(offline, (AppearanceColor{.red = 0.1, .green = 0.1, .blue = 0.1, .alpha = 0.98}));
    EXPECT_EQ(codex, (AppearanceColor{.red = 0.31, .green = 0.455, .blue = 1.0}));

    // The finished codex session is the latest at 09:09, ahead of the working one at 09:03. The
    // idle one is left out of the count, which is why the rows expect 2 and not 3.
    const std::vector busy{agent(ShelfAgentKind::codex, done, 9), agent(ShelfAgentKind::claudeCode, working, 3),
                           agent(ShelfAgentKind::codex, idle, 1)};
    const std::vector idleOnly{agent(ShelfAgentKind::codex, idle, 1)};
    const struct {
        std::vector<ShelfAgentSession> sessions;
        // Without listening the status is offline and there is no dominant colour, whatever the
        // sessions say, though the count remains. Holding narrows the colours from the working
        // session to the latest one, and raises an empty count from the dot to 1.
        bool listening, held;
        Status status;
        std::vector<AppearanceColor> colors;
        std::optional<AppearanceColor> dominant;
        QString count;
    } cases[] = {
        {{}, true, false, Status::ready, {offline}, std::nullopt, u"•"_s},
        {{}, true, true, Status::ready, {offline}, std::nullopt, u"1"_s},
        {busy, false, false, Status::offline, {offline}, std::nullopt, u"2"_s},
        {busy, true, false, Status::justFinished, {claude}, codex, u"2"_s},
        // Right after a session finished only the latest one shows.
        {busy, true, true, Status::justFinished, {codex}, codex, u"2"_s},
        {idleOnly, true, false, Status::ready, {offline}, std::nullopt, u"•"_s},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Values::agentPixelStatus(row.sessions, row.listening), row.status) << row.count.toStdString();
        EXPECT_EQ(Values::agentPixelColors(row.sessions, row.listening, row.held, ink), row.colors);
        EXPECT_EQ(Values::agentDominantColor(row.sessions, row.listening), row.dominant);
        EXPECT_EQ(Values::agentCountText(row.sessions, row.held), row.count);
    }
}

TEST_F(ShelfDisplayValuesTest, TitlesTheMedia)
{
    // A null track means nothing is playing, while a track whose title is blank or unset is
    // playing something untitled, so the two need different texts.
    EXPECT_EQ(Values::mediaTitle(nullptr), u"Nothing is playing"_s);
    const ShelfMediaTrack song{.title = u" \n Song \t"_s};
    EXPECT_EQ(Values::mediaTitle(&song), u"Song"_s);
    const ShelfMediaTrack blank{.title = u" \n "_s};
    EXPECT_EQ(Values::mediaTitle(&blank), u"Untitled media"_s);
    const ShelfMediaTrack untitled;
    EXPECT_EQ(Values::mediaTitle(&untitled), u"Untitled media"_s);

    using namespace ShelfMediaStatus;
    // Each status is its own type held in one status value. Both permission states share a text,
    // as do stopped and starting, because the user is told the same thing.
    const std::pair<ShelfMediaServiceStatus, QString> statuses[] = {
        {AutomationPermissionRequired{}, u"Allow Pellmora to control the selected player."_s},
        {AutomationDenied{}, u"Allow Pellmora to control the selected player."_s},
        {PlayerNotRunning{}, u"Open the selected player first."_s},
        {ProviderUnavailable{}, u"The selected player is unavailable."_s},
        {Failed{}, u"Could not read player status."_s},
        {Stopped{}, u"Reading player status…"_s},
        {Starting{}, u"Reading player status…"_s},
        {Active{}, u"The player is connected, but no track is available."_s},
        {NoTrack{}, u"Artwork and controls show up here once music plays."_s},
        {AdapterUnavailable{}, u"The media component is unavailable. Reinstall the complete Pellmora app."_s},
    };
    for (const auto& [status, text] : statuses)
        EXPECT_EQ(Values::mediaStatusMessage(status), text);
}

} // namespace
} // namespace Pellmora
