/*
 * Describes how the shelf's settings are stored, and checks the values that their field types
 * don't constrain. One `describe` per record serves both directions, and ShelfPreferences joins
 * the records into a single flat object with only the extras nested. Coordinates and ignored
 * applications meet the same rules when they are set through a method and when they are read from
 * JSON. `issue` weighs the settings against what the system grants, to tell why a widget has
 * nothing to show.
 */
#include <PellmoraCore/Shelf/ShelfPreferences.h>

#include <PellmoraFoundation/Json/Coding.h>
#include <PellmoraFoundation/Text.h>

#include <cmath>

namespace Pellmora {

namespace {

constexpr qsizetype maxAppIDLength = 255;
constexpr qsizetype maxPlaceNameLength = 120;
constexpr double maxLatitude = 90;
constexpr double maxLongitude = 180;

// Tests for finiteness first, since std::clamp hands NaN back unchanged. NaN and both infinities
// give the lower bound: with a range of 0.5 to 5, 9 becomes 5 but infinity becomes 0.5.
double finiteWithin(std::pair<double, double> range, double value)
{
    return std::isfinite(value) ? std::clamp(value, range.first, range.second) : range.first;
}

// Drops a value beyond the limit instead of clamping it, which would name a different place. The
// limit itself passes, so 90 is kept as a latitude and 90.5 gives none. NaN fails the comparison
// and is dropped too.
std::optional<double> validDegrees(std::optional<double> degrees, double limit)
{
    return degrees && std::abs(*degrees) <= limit ? degrees : std::nullopt;
}

// Reports only the first obstacle, and the order matters: while no weather is available, the
// location is beside the point. A manual place needs no location access, so the permission counts
// only when the source is the current location.
std::optional<ShelfTrayWidgetIssue> weatherIssue(const ShelfPreferences& preferences, ShelfTrayWidgetAccess access)
{
    const bool isManual = preferences.weather.locationSource == ShelfWeatherLocationSource::manual;
    if (!access.weatherAvailable)
        return ShelfTrayWidgetIssue::weatherUnavailable;
    if (isManual && !preferences.weather.hasManualLocation())
        return ShelfTrayWidgetIssue::setManualLocation;
    if (!isManual && !access.locationAuthorized)
        return ShelfTrayWidgetIssue::noLocationAccess;
    return std::nullopt;
}

} // namespace

// The keys carry a prefix because this record shares one flat object with its siblings: a plain
// "enabled" here would collide with the shelf's own switch.
void ShelfMusicPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("musicEnabled", enabled);
    fields.forgiving("musicProvider", provider);
    fields.forgiving("musicHideWhenPaused", hideWhenPaused);
    fields.forgiving("musicShowBannerOnChange", showBannerOnChange);
    fields.forgiving("musicHoverVividMode", hoverVividMode);
}

void ShelfAgentPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("agentStatusProvider", statusProvider);
    fields.forgiving("agentCompletionNotificationsEnabled", completionNotificationsEnabled);
    fields.forgiving("agentCompletedTaskDismissDuration", completedTaskDismissDuration);
}

void ShelfCalendarPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("calendarEnabled", enabled);
    fields.forgiving("calendarWarningMinutes", warningMinutes);
    fields.forgivingList("enabledCalendarIdentifiers", enabledIdentifiers);
    fields.forgiving("calendarUseCalendarColor", useCalendarColor);
    fields.forgiving("calendarMeetingTimerEnabled", meetingTimerEnabled);
    fields.forgiving("calendarAlertDuration", alertDuration);
    fields.forgiving("calendarCustomColor", customColor);
}

// Serves as the constraint of `autoHideDelay`. A finite delay within the range is kept as it is,
// unlike the durations that snap to fixed steps.
double ShelfDisplayPreferences::autoHide(double seconds)
{
    return finiteWithin(autoHideDelayRange, seconds);
}

void ShelfDisplayPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("autoHideDelay", autoHideDelay);
    fields.forgiving("hapticsEnabled", hapticsEnabled);
    fields.forgiving("showOnScreensWithoutNotch", showOnScreensWithoutNotch);
    fields.forgiving("displayTargetMode", targetMode);
    fields.forgiving("shrinkNonNotchWhenIdle", shrinkNonNotchWhenIdle);
    fields.forgiving("nonNotchHoverOpensTray", nonNotchHoverOpensTray);
    fields.forgiving("hideInFullscreen", hideInFullscreen);
    fields.forgiving("nonNotchBackgroundColor", nonNotchBackgroundColor);
    fields.forgiving("nonNotchBackgroundStyle", nonNotchBackgroundStyle);
    fields.forgiving("nonNotchBackgroundMaterial", nonNotchBackgroundMaterial);
    fields.forgiving("nonNotchIslandSize", nonNotchIslandSize);
    fields.forgiving("nonNotchIslandShape", nonNotchIslandShape);
}

void ShelfBatteryPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("batteryChargingAlertEnabled", chargingAlertEnabled);
    fields.forgiving("batteryLowAlertEnabled", lowAlertEnabled);
    fields.forgiving("batteryLowThreshold", lowAlertThreshold);
    fields.forgiving("batteryAlertDuration", alertDuration);
}

void ShelfIndicatorPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("volumeHUDEnabled", volumeHUDEnabled);
    fields.forgiving("volumeHUDDuration", volumeHUDDuration);
    fields.forgiving("brightnessHUDEnabled", brightnessHUDEnabled);
    fields.forgiving("brightnessHUDDuration", brightnessHUDDuration);
    fields.forgiving("airPodsActivityEnabled", airPodsActivityEnabled);
    fields.forgiving("airPodsLowBatteryAlertEnabled", airPodsLowBatteryAlertEnabled);
    fields.forgiving("airPodsLowBatteryThreshold", airPodsLowBatteryThreshold);
    fields.forgiving("airPodsAlertDuration", airPodsAlertDuration);
}

bool ShelfWeatherPreferences::saveManualLocation(const QString& name, double latitude, double longitude)
{
    // Both numbers are checked before the first write, so a refusal leaves the old place whole.
    // The test asks whether a value came back, not whether it is nonzero, so 0 degrees is
    // accepted.
    if (!validDegrees(latitude, maxLatitude) || !validDegrees(longitude, maxLongitude))
        return false;
    manualLocation = Text::prefix(name, maxPlaceNameLength);
    manualLatitude = latitude;
    manualLongitude = longitude;
    return true;
}

void ShelfWeatherPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("weatherRainEnabled", rainEnabled);
    fields.forgiving("weatherSnowEnabled", snowEnabled);
    fields.forgiving("weatherIceEnabled", iceEnabled);
    fields.forgiving("weatherAlertDuration", alertDuration);
    fields.forgiving("weatherLocationSource", locationSource);
    fields.forgiving("weatherManualLocation", manualLocation);
    fields.forgiving("weatherManualLatitude", manualLatitude);
    fields.forgiving("weatherManualLongitude", manualLongitude);
    fields.forgiving("temperatureUnit", temperatureUnit);
    // Reading bypasses saveManualLocation(), so its limits are applied again here. A stored
    // latitude of 95 becomes none, hasManualLocation() turns false, and a manual source then makes
    // weatherIssue() return `setManualLocation`.
    if (fields.isReading()) {
        manualLocation = Text::prefix(manualLocation, maxPlaceNameLength);
        manualLatitude = validDegrees(manualLatitude, maxLatitude);
        manualLongitude = validDegrees(manualLongitude, maxLongitude);
    }
}

void ShelfTrayPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("trayEnabled", enabled);
    fields.forgiving("defaultShelfPage", defaultPage);
    fields.forgiving("trayLeadingWidget", leadingWidget);
    fields.forgiving("trayTrailingWidget", trailingWidget);
    fields.forgiving("trayLeadingSimpleTitles", leadingSimpleTitles);
    fields.forgiving("trayTrailingSimpleTitles", trailingSimpleTitles);
    fields.forgiving("trayLeadingShowGradient", leadingShowGradient);
    fields.forgiving("trayTrailingShowGradient", trailingShowGradient);
    fields.forgiving("trayLeadingShowControls", leadingShowControls);
    fields.forgiving("trayTrailingShowControls", trailingShowControls);
}

QString ShelfHistoryPreferences::ignoredAppID(const QString& raw)
{
    // Trims before cutting, so that leading blanks don't use up the allowed length.
    return Text::prefix(Text::trimmedOfSpaces(raw), maxAppIDLength);
}

// Feeds each entry to a fresh record, so that a whole list is held to the same rules as a single
// addition. The first of two equal entries stays and the order is kept: " a ", "a" and "" give
// just "a".
QStringList ShelfHistoryPreferences::ignoredApps(const QStringList& list)
{
    ShelfHistoryPreferences clean;
    for (const QString& raw : list)
        clean.ignoreClipboardApp(raw);
    return clean.clipboardIgnoredApps;
}

bool ShelfHistoryPreferences::ignoreClipboardApp(const QString& raw)
{
    // The lookup below uses the trimmed and cut form, since that is what the list holds. Letter
    // case counts.
    const QString id = ignoredAppID(raw);
    if (id.isEmpty() || clipboardIgnoredApps.contains(id) || clipboardIgnoredApps.size() >= maxIgnoredApps)
        return false;
    clipboardIgnoredApps.append(id);
    return true;
}

void ShelfHistoryPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("fileRetentionDuration", fileRetentionDuration);
    fields.forgiving("fileDeleteOnSuccessfulDrag", fileDeleteOnSuccessfulDrag);
    fields.forgiving("fileShowAirDrop", fileShowAirDrop);
    fields.forgiving("clipboardRetentionDuration", clipboardRetentionDuration);
    fields.forgiving("clipboardMonitoringEnabled", clipboardMonitoringEnabled);
    fields.forgiving("maxClipboardItems", maxClipboardItems);
    fields.forgiving("clipboardDeleteOnSuccessfulDrag", clipboardDeleteOnSuccessfulDrag);
    fields.forgiving("clipboardFilterSensitive", clipboardFilterSensitive);
    fields.forgivingList("clipboardIgnoredApps", clipboardIgnoredApps);
    // Stored JSON may hold blanks, repeats or more entries than the limit, so the list is rebuilt
    // through the same checks.
    if (fields.isReading())
        clipboardIgnoredApps = ignoredApps(clipboardIgnoredApps);
}

// Keeps a hold between 1 and 60 seconds as it is; 90 becomes 60 and NaN becomes 1.
double ShelfHotkeyPreferences::clipboardHold(double seconds)
{
    return finiteWithin(clipboardDurationRange, seconds);
}

void ShelfHotkeyPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("hotkeyTrayDuration", trayDuration);
    fields.forgiving("hotkeyFilesDuration", filesDuration);
    fields.forgiving("hotkeyClipboardDuration", clipboardDuration);
}

void ShelfPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("enabled", enabled);
    // An inlined record puts its fields straight into this object, so its keys must differ from
    // those of all the other records.
    fields.inlined(music);
    fields.inlined(agents);
    fields.inlined(calendar);
    fields.inlined(display);
    fields.inlined(indicators);
    fields.inlined(weather);
    fields.inlined(battery);
    fields.inlined(tray);
    fields.inlined(history);
    fields.inlined(hotkeys);
    fields.forgiving("extras", extras);
}

bool ShelfPreferences::operator==(const ShelfPreferences&) const = default;

std::optional<ShelfTrayWidgetIssue> issue(ShelfTrayWidget widget, const ShelfPreferences& preferences,
                                          ShelfTrayWidgetAccess access)
{
    if (widget == ShelfTrayWidget::weather)
        return weatherIssue(preferences, access);
    // Widgets other than weather and calendar depend on nothing that is checked here, so they
    // report no issue.
    if (widget == ShelfTrayWidget::calendar && !access.calendarAuthorized)
        return ShelfTrayWidgetIssue::noCalendarAccess;
    return std::nullopt;
}

} // namespace Pellmora
