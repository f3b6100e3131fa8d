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

double finiteWithin(std::pair<double, double> range, double value)
{
    return std::isfinite(value) ? std::clamp(value, range.first, range.second) : range.first;
}

std::optional<double> validDegrees(std::optional<double> degrees, double limit)
{
    return degrees && std::abs(*degrees) <= limit ? degrees : std::nullopt;
}

/// Brings the fields that assignment leaves alone into their limits.
void normalize(ShelfPreferences& shelf)
{
    shelf.weatherManualLocation = Text::prefix(shelf.weatherManualLocation, maxPlaceNameLength);
    shelf.weatherManualLatitude = validDegrees(shelf.weatherManualLatitude, maxLatitude);
    shelf.weatherManualLongitude = validDegrees(shelf.weatherManualLongitude, maxLongitude);
    shelf.clipboardIgnoredApps = ShelfPreferences::ignoredApps(shelf.clipboardIgnoredApps);
}

std::optional<ShelfTrayWidgetIssue> weatherIssue(const ShelfPreferences& preferences, ShelfTrayWidgetAccess access)
{
    const bool isManual = preferences.weatherLocationSource == ShelfWeatherLocationSource::manual;
    if (!access.weatherAvailable)
        return ShelfTrayWidgetIssue::weatherUnavailable;
    if (isManual && !preferences.hasManualLocation())
        return ShelfTrayWidgetIssue::setManualLocation;
    if (!isManual && !access.locationAuthorized)
        return ShelfTrayWidgetIssue::noLocationAccess;
    return std::nullopt;
}

} // namespace

double ShelfPreferences::autoHide(double seconds)
{
    return finiteWithin(autoHideDelayRange, seconds);
}

double ShelfPreferences::clipboardHold(double seconds)
{
    return finiteWithin(hotkeyClipboardDurationRange, seconds);
}

QString ShelfPreferences::ignoredAppID(const QString& raw)
{
    return Text::prefix(Text::trimmedOfSpaces(raw), maxAppIDLength);
}

QStringList ShelfPreferences::ignoredApps(const QStringList& list)
{
    ShelfPreferences clean;
    for (const QString& raw : list)
        clean.ignoreClipboardApp(raw);
    return clean.clipboardIgnoredApps;
}

bool ShelfPreferences::ignoreClipboardApp(const QString& raw)
{
    const QString id = ignoredAppID(raw);
    if (id.isEmpty() || clipboardIgnoredApps.contains(id) || clipboardIgnoredApps.size() >= maxIgnoredApps)
        return false;
    clipboardIgnoredApps.append(id);
    return true;
}

bool ShelfPreferences::saveManualLocation(const QString& name, double latitude, double longitude)
{
    if (!validDegrees(latitude, maxLatitude) || !validDegrees(longitude, maxLongitude))
        return false;
    weatherManualLocation = Text::prefix(name, maxPlaceNameLength);
    weatherManualLatitude = latitude;
    weatherManualLongitude = longitude;
    return true;
}

void ShelfPreferences::describe(Json::Fields& fields)
{
    fields.forgiving("enabled", enabled);

    fields.forgiving("musicEnabled", musicEnabled);
    fields.forgiving("musicProvider", musicProvider);
    fields.forgiving("musicHideWhenPaused", musicHideWhenPaused);
    fields.forgiving("musicShowBannerOnChange", musicShowBannerOnChange);
    fields.forgiving("musicHoverVividMode", musicHoverVividMode);

    fields.forgiving("agentStatusProvider", agentStatusProvider);
    fields.forgiving("agentCompletionNotificationsEnabled", agentCompletionNotificationsEnabled);
    fields.forgiving("agentCompletedTaskDismissDuration", agentCompletedTaskDismissDuration);

    fields.forgiving("calendarEnabled", calendarEnabled);
    fields.forgiving("calendarWarningMinutes", calendarWarningMinutes);
    fields.forgiving("enabledCalendarIdentifiers", enabledCalendarIdentifiers);
    fields.forgiving("calendarUseCalendarColor", calendarUseCalendarColor);
    fields.forgiving("calendarMeetingTimerEnabled", calendarMeetingTimerEnabled);
    fields.forgiving("calendarAlertDuration", calendarAlertDuration);
    fields.forgiving("calendarCustomColor", calendarCustomColor);

    fields.forgiving("autoHideDelay", autoHideDelay);
    fields.forgiving("hapticsEnabled", hapticsEnabled);
    fields.forgiving("showOnScreensWithoutNotch", showOnScreensWithoutNotch);
    fields.forgiving("displayTargetMode", displayTargetMode);
    fields.forgiving("shrinkNonNotchWhenIdle", shrinkNonNotchWhenIdle);
    fields.forgiving("nonNotchHoverOpensTray", nonNotchHoverOpensTray);
    fields.forgiving("hideInFullscreen", hideInFullscreen);
    fields.forgiving("nonNotchBackgroundColor", nonNotchBackgroundColor);
    fields.forgiving("nonNotchBackgroundStyle", nonNotchBackgroundStyle);
    fields.forgiving("nonNotchBackgroundMaterial", nonNotchBackgroundMaterial);
    fields.forgiving("nonNotchIslandSize", nonNotchIslandSize);
    fields.forgiving("nonNotchIslandShape", nonNotchIslandShape);

    fields.forgiving("volumeHUDEnabled", volumeHUDEnabled);
    fields.forgiving("volumeHUDDuration", volumeHUDDuration);
    fields.forgiving("brightnessHUDEnabled", brightnessHUDEnabled);
    fields.forgiving("brightnessHUDDuration", brightnessHUDDuration);
    fields.forgiving("airPodsActivityEnabled", airPodsActivityEnabled);
    fields.forgiving("airPodsLowBatteryAlertEnabled", airPodsLowBatteryAlertEnabled);
    fields.forgiving("airPodsLowBatteryThreshold", airPodsLowBatteryThreshold);
    fields.forgiving("airPodsAlertDuration", airPodsAlertDuration);

    fields.forgiving("weatherRainEnabled", weatherRainEnabled);
    fields.forgiving("weatherSnowEnabled", weatherSnowEnabled);
    fields.forgiving("weatherIceEnabled", weatherIceEnabled);
    fields.forgiving("weatherAlertDuration", weatherAlertDuration);
    fields.forgiving("weatherLocationSource", weatherLocationSource);
    fields.forgiving("weatherManualLocation", weatherManualLocation);
    fields.forgiving("weatherManualLatitude", weatherManualLatitude);
    fields.forgiving("weatherManualLongitude", weatherManualLongitude);
    fields.forgiving("temperatureUnit", temperatureUnit);

    fields.forgiving("batteryChargingAlertEnabled", batteryChargingAlertEnabled);
    fields.forgiving("batteryLowAlertEnabled", batteryLowAlertEnabled);
    fields.forgiving("batteryLowThreshold", batteryLowThreshold);
    fields.forgiving("batteryAlertDuration", batteryAlertDuration);

    fields.forgiving("trayEnabled", trayEnabled);
    fields.forgiving("defaultShelfPage", defaultShelfPage);
    fields.forgiving("trayLeadingWidget", trayLeadingWidget);
    fields.forgiving("trayTrailingWidget", trayTrailingWidget);
    fields.forgiving("trayLeadingSimpleTitles", trayLeadingSimpleTitles);
    fields.forgiving("trayTrailingSimpleTitles", trayTrailingSimpleTitles);
    fields.forgiving("trayLeadingShowGradient", trayLeadingShowGradient);
    fields.forgiving("trayTrailingShowGradient", trayTrailingShowGradient);
    fields.forgiving("trayLeadingShowControls", trayLeadingShowControls);
    fields.forgiving("trayTrailingShowControls", trayTrailingShowControls);

    fields.forgiving("fileRetentionDuration", fileRetentionDuration);
    fields.forgiving("fileDeleteOnSuccessfulDrag", fileDeleteOnSuccessfulDrag);
    fields.forgiving("fileShowAirDrop", fileShowAirDrop);
    fields.forgiving("clipboardRetentionDuration", clipboardRetentionDuration);
    fields.forgiving("clipboardMonitoringEnabled", clipboardMonitoringEnabled);
    fields.forgiving("maxClipboardItems", maxClipboardItems);
    fields.forgiving("clipboardDeleteOnSuccessfulDrag", clipboardDeleteOnSuccessfulDrag);
    fields.forgiving("clipboardFilterSensitive", clipboardFilterSensitive);
    fields.forgiving("clipboardIgnoredApps", clipboardIgnoredApps);

    fields.forgiving("hotkeyTrayDuration", hotkeyTrayDuration);
    fields.forgiving("hotkeyFilesDuration", hotkeyFilesDuration);
    fields.forgiving("hotkeyClipboardDuration", hotkeyClipboardDuration);

    fields.forgiving("extras", extras);
    if (fields.isReading())
        normalize(*this);
}

bool ShelfPreferences::operator==(const ShelfPreferences&) const = default;

std::optional<ShelfTrayWidgetIssue> issue(ShelfTrayWidget widget, const ShelfPreferences& preferences,
                                          ShelfTrayWidgetAccess access)
{
    if (widget == ShelfTrayWidget::weather)
        return weatherIssue(preferences, access);
    if (widget == ShelfTrayWidget::calendar && !access.calendarAuthorized)
        return ShelfTrayWidgetIssue::noCalendarAccess;
    return std::nullopt;
}

} // namespace Pellmora
