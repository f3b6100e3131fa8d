/*
 * Checks how preferences are read from JSON, written back and used. Reading is tolerant value by
 * value: what cannot be used falls back or is brought to an allowed value without harm to its
 * neighbours. Writing is strict, as stored files must come out again with the same bytes. The last
 * test follows a manual weather place from saving to the issue shown for its tray widget.
 */
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>
#include <Support/Foundation/Paths.h>

#include <QFile>

#include <gtest/gtest.h>

namespace Pellmora {
namespace {

TEST(ShelfPreferences, ReadsEachValueOnItsOwnAndBringsItIntoItsLimits)
{
    // Values of the wrong type, such as 1 for a boolean or 12.5 minutes, and unknown names such as
    // "radio" leave the default. Numbers out of range are limited or snapped: 9 becomes 5, 37
    // becomes 25 and 40 becomes 45. Latitude 95 is dropped while the longitude stays. Ignored apps
    // are trimmed and lose blanks and duplicates, but "a" and "A" differ.
    const auto read = Json::decode<ShelfPreferences>(R"({"enabled": 1, "musicEnabled": false, "musicProvider": "radio",
        "agentCompletedTaskDismissDuration": "never", "calendarWarningMinutes": 12.5, "autoHideDelay": 9,
        "enabledCalendarIdentifiers": ["work", 3], "weatherManualLatitude": 95, "weatherManualLongitude": -180,
        "maxClipboardItems": 37, "clipboardIgnoredApps": [" a ", "a", "", "A", {"b": 1}],
        "extras": {"focusMinutes": 40, "watchedItems": [{"bundleIdentifier": "x"},
                                                        {"bundleIdentifier": "y", "itemKey": "k"}]}})");
    // Fields not named here hold their defaults, so the comparison also proves that the unusable
    // values changed nothing.
    const ShelfPreferences expected{.music = {.enabled = false},
                                    .agents = {.completedTaskDismissDuration = ShelfAgentDismissDuration::tenMinutes},
                                    .calendar = {.enabledIdentifiers = {u"work"_s}},
                                    .display = {.autoHideDelay = 5},
                                    .weather = {.manualLongitude = -180},
                                    .history = {.maxClipboardItems = 25, .clipboardIgnoredApps = {u"a"_s, u"A"_s}},
                                    .extras = {.focusMinutes = 45, .watchedItems = {{u"y"_s, u"k"_s}}}};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(Json::decode<ShelfPreferences>(Json::encode(expected)), expected);
}

// A bad element costs only itself; a list that is not a list at all leaves the stored default.
TEST(ShelfPreferences, ListsDropOnlyTheElementsTheyCannotRead)
{
    const auto read = Json::decode<ShelfPreferences>(R"({"enabledCalendarIdentifiers": "work",
        "clipboardIgnoredApps": [null, "org.example.keys", 7], "extras": {"watchedItems": {"itemKey": "k"}, "lyricsEnabled": true}})");
    EXPECT_EQ(read.calendar.enabledIdentifiers, QStringList());
    EXPECT_EQ(read.history.clipboardIgnoredApps, QStringList{u"org.example.keys"_s});
    EXPECT_TRUE(read.extras.watchedItems.empty());
    EXPECT_TRUE(read.extras.lyricsEnabled);
}

QByteArray stored(const QString& name)
{
    QFile file(Testing::sourcePath(u"Tests/PellmoraCore/Shelf/%1.json"_s.arg(name)));
    // ASSERT_TRUE cannot stand in a function that returns a value. After a failed open the result
    // is empty, and the comparison fails too.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Both files were written by an earlier version: one with every field away from its default, one with the defaults.
TEST(ShelfPreferences, KeepsEveryStoredKeyByteForByte)
{
    const QByteArray changed = stored(u"ShelfPreferencesChanged"_s);
    const auto read = Json::decode<ShelfPreferences>(changed);
    // Comparing the bytes also covers the names and order of keys and the layout, which comparing
    // decoded values would miss.
    EXPECT_EQ(Json::encode(read, Json::Style::pretty), changed);
    EXPECT_EQ(Json::encode(ShelfPreferences{}, Json::Style::pretty), stored(u"ShelfPreferencesDefault"_s));
    EXPECT_NE(read, ShelfPreferences{});
}

TEST(ShelfPreferences, SnapsExtremeNumbers)
{
    // Infinity is equally far from each choice, and the difference between 10 and the smallest
    // qint64 does not fit into a qint64, so a plain search for the nearest value would go wrong on
    // both.
    EXPECT_EQ(ShelfIndicatorPreferences::airPodsAlert(std::numeric_limits<double>::infinity()), 5);
    EXPECT_EQ(ShelfHistoryPreferences::retention(1e300), 604'800);
    EXPECT_EQ(ShelfHistoryPreferences::itemLimit(std::numeric_limits<qint64>::min()), 10);
}

TEST(ShelfPreferences, WeatherForAManualPlaceNeedsOneOnEarth)
{
    ShelfPreferences shelf{.weather = {.locationSource = ShelfWeatherLocationSource::manual}};
    // A refused place must not be stored, which the issue that remains shows. The limits
    // themselves, -90 and 180, are accepted.
    EXPECT_FALSE(shelf.weather.saveManualLocation(u"Beyond"_s, 90.0001, 0));
    EXPECT_EQ(issue(ShelfTrayWidget::weather, shelf, {.weatherAvailable = true}),
              ShelfTrayWidgetIssue::setManualLocation);
    EXPECT_TRUE(shelf.weather.saveManualLocation(u"Pole"_s, -90, 180));
    EXPECT_EQ(issue(ShelfTrayWidget::weather, shelf, {.weatherAvailable = true}), std::nullopt);
}

} // namespace
} // namespace Pellmora
