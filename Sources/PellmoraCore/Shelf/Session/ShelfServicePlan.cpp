/*
 * Derives from the preferences which services the shelf needs, and how its history and weather
 * place are set up. No state is kept here: each answer follows from the arguments alone, so a
 * change of preferences takes effect only when the functions are called again.
 */
#include <PellmoraCore/Shelf/Session/ShelfServicePlan.h>

namespace Pellmora::ShelfServicePlan {
namespace {

// Looks at both places of the tray, but not at whether the tray is enabled; a caller that cares
// has to check that itself.
bool trayShows(const ShelfTrayPreferences& tray, std::initializer_list<ShelfTrayWidget> widgets)
{
    return std::ranges::any_of(
        widgets, [&](ShelfTrayWidget widget) { return tray.leadingWidget == widget || tray.trailingWidget == widget; });
}

} // namespace

bool needsMusic(const ShelfPreferences& preferences)
{
    // The vinyl widget counts as a music widget too.
    return preferences.music.enabled
           || (preferences.tray.enabled
               && trayShows(preferences.tray, {ShelfTrayWidget::music, ShelfTrayWidget::vinyl}));
}

bool needsCalendar(const ShelfPreferences& preferences)
{
    return preferences.calendar.enabled
           || (preferences.tray.enabled && trayShows(preferences.tray, {ShelfTrayWidget::calendar}));
}

bool needsWeather(const ShelfPreferences& preferences)
{
    const ShelfWeatherPreferences& weather = preferences.weather;
    return weather.rainEnabled || weather.snowEnabled || weather.iceEnabled
           || trayShows(preferences.tray, {ShelfTrayWidget::weather});
}

std::optional<ShelfWeatherPlace> manualPlace(const ShelfWeatherPreferences& weather)
{
    // The coordinates are dereferenced below without a check of their own, so this test has to
    // imply that both are set.
    if (!weather.hasManualLocation())
        return std::nullopt;
    return ShelfWeatherPlace{
        .name = weather.manualLocation, .latitude = *weather.manualLatitude, .longitude = *weather.manualLongitude};
}

// The file limit and the deduplication are fixed here; the other values come from the preferences.
// Collecting the ignored apps in a set drops duplicates, and bounded() is applied last, to the
// complete configuration.
ShelfHistoryConfiguration history(const ShelfHistoryPreferences& history, bool running)
{
    return ShelfHistoryConfiguration{
        .fileLimit = ShelfHistoryConfiguration::maximumFiles,
        .clipboardLimit = history.maxClipboardItems,
        .fileRetentionInterval = history.fileRetentionDuration,
        .clipboardRetentionInterval = history.clipboardRetentionDuration,
        .fileDeleteOnSuccessfulDrag = history.fileDeleteOnSuccessfulDrag,
        .clipboardDeleteOnSuccessfulDrag = history.clipboardDeleteOnSuccessfulDrag,
        .clipboardEnabled = running && history.clipboardMonitoringEnabled,
        .clipboardFilterSensitive = history.clipboardFilterSensitive,
        .ignoredBundleIdentifiers =
            QSet<QString>(history.clipboardIgnoredApps.begin(), history.clipboardIgnoredApps.end()),
        .deduplicateClipboard = true,
    }
        .bounded();
}

} // namespace Pellmora::ShelfServicePlan
