#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>
#include <PellmoraCore/Shelf/ShelfExtraPreferences.h>

#include <QStringList>

namespace Pellmora {

/// Every setting of the shelf. No duration, threshold or limit ever leaves its allowed values, and a value that can't
/// be read costs only its own field. Durations are seconds unless their name says otherwise.
struct ShelfPreferences {
    static constexpr std::array calendarWarningMinuteSteps{5.0, 10.0, 15.0};
    static constexpr std::array calendarAlertDurations{5.0, 10.0, 20.0};
    static constexpr std::array hudDurations{1.0, 2.0, 3.0};
    static constexpr std::array airPodsAlertDurations{4.0, 5.0, 6.0};
    static constexpr std::array weatherAlertDurations{10.0, 20.0, 30.0};
    static constexpr std::array batteryAlertDurations{3.0, 5.0, 10.0};
    static constexpr std::array<qint64, 4> lowBatteryThresholds{10, 20, 25, 30};
    static constexpr std::array retentionDurations{3'600.0, 21'600.0, 43'200.0, 86'400.0, 259'200.0, 604'800.0};
    static constexpr std::array<qint64, 4> clipboardItemLimits{10, 25, 50, 100};
    static constexpr std::array hotkeyHoldDurations{3.0, 5.0, 10.0, 15.0, 30.0};
    static constexpr std::pair autoHideDelayRange{0.5, 5.0};
    static constexpr std::pair hotkeyClipboardDurationRange{1.0, 60.0};
    static constexpr qsizetype maxIgnoredApps = 100;

    static constexpr auto calendarWarning = snappedTo<calendarWarningMinuteSteps, 10>;
    static constexpr auto calendarAlert = snappedTo<calendarAlertDurations, 10>;
    static constexpr auto hudDuration = snappedTo<hudDurations, 1>;
    static constexpr auto airPodsAlert = snappedTo<airPodsAlertDurations, 5>;
    static constexpr auto weatherAlert = snappedTo<weatherAlertDurations, 20>;
    static constexpr auto batteryAlert = snappedTo<batteryAlertDurations, 3>;
    static constexpr auto lowBatteryThreshold = snappedTo<lowBatteryThresholds, 20>;
    static constexpr auto retention = snappedTo<retentionDurations, 86'400>;
    static constexpr auto itemLimit = snappedTo<clipboardItemLimits, 50>;
    static constexpr auto holdDuration = snappedTo<hotkeyHoldDurations, 5>;
    [[nodiscard]] static double autoHide(double seconds);
    [[nodiscard]] static double clipboardHold(double seconds);

    /// An application's identifier without surrounding blanks, and of bounded length.
    [[nodiscard]] static QString ignoredAppID(const QString& raw);
    /// The identifiers in that form, without empty and repeated ones, and no more than the list may hold.
    [[nodiscard]] static QStringList ignoredApps(const QStringList& list);

    bool enabled = false;

    // Music.
    bool musicEnabled = true;
    ShelfMusicProvider musicProvider = ShelfMusicProvider::automatic;
    bool musicHideWhenPaused = false;
    bool musicShowBannerOnChange = true;
    bool musicHoverVividMode = true;

    // Coding agents.
    ShelfAgentProvider agentStatusProvider = ShelfAgentProvider::both;
    bool agentCompletionNotificationsEnabled = true;
    ShelfAgentDismissDuration agentCompletedTaskDismissDuration = ShelfAgentDismissDuration::oneMinute;

    // Calendar.
    bool calendarEnabled = true;
    Constrained<double, calendarWarning> calendarWarningMinutes = 10;
    /// Empty means every calendar.
    QStringList enabledCalendarIdentifiers{};
    bool calendarUseCalendarColor = true;
    bool calendarMeetingTimerEnabled = true;
    Constrained<double, calendarAlert> calendarAlertDuration = 10;
    AppearanceColor calendarCustomColor{0.36, 0.55, 0.96, 1.0};

    // Behaviour, and the island on screens without a notch.
    Constrained<double, autoHide> autoHideDelay = 1;
    bool hapticsEnabled = true;
    bool showOnScreensWithoutNotch = true;
    ShelfDisplayTargetMode displayTargetMode = ShelfDisplayTargetMode::followFocused;
    bool shrinkNonNotchWhenIdle = true;
    bool nonNotchHoverOpensTray = true;
    bool hideInFullscreen = true;
    AppearanceColor nonNotchBackgroundColor{0.0, 0.0, 0.0, 1.0};
    ShelfBackgroundStyle nonNotchBackgroundStyle = ShelfBackgroundStyle::color;
    ShelfBackgroundMaterial nonNotchBackgroundMaterial = ShelfBackgroundMaterial::regular;
    ShelfIslandSize nonNotchIslandSize = ShelfIslandSize::medium;
    ShelfIslandShape nonNotchIslandShape = ShelfIslandShape::flat;

    // Volume, brightness and headphones.
    bool volumeHUDEnabled = true;
    Constrained<double, hudDuration> volumeHUDDuration = 1;
    bool brightnessHUDEnabled = true;
    Constrained<double, hudDuration> brightnessHUDDuration = 1;
    bool airPodsActivityEnabled = false;
    bool airPodsLowBatteryAlertEnabled = false;
    Constrained<qint64, lowBatteryThreshold> airPodsLowBatteryThreshold = 20;
    Constrained<double, airPodsAlert> airPodsAlertDuration = 5;

    // Weather.
    bool weatherRainEnabled = true;
    bool weatherSnowEnabled = true;
    bool weatherIceEnabled = true;
    Constrained<double, weatherAlert> weatherAlertDuration = 20;
    ShelfWeatherLocationSource weatherLocationSource = ShelfWeatherLocationSource::currentLocation;
    QString weatherManualLocation{};
    std::optional<double> weatherManualLatitude{};
    std::optional<double> weatherManualLongitude{};
    ShelfTemperatureUnit temperatureUnit = ShelfTemperatureUnit::celsius;

    // Battery.
    bool batteryChargingAlertEnabled = true;
    bool batteryLowAlertEnabled = true;
    Constrained<qint64, lowBatteryThreshold> batteryLowThreshold = 20;
    Constrained<double, batteryAlert> batteryAlertDuration = 3;

    // The tray.
    bool trayEnabled = true;
    ShelfDefaultPage defaultShelfPage = ShelfDefaultPage::widgets;
    ShelfTrayWidget trayLeadingWidget = ShelfTrayWidget::music;
    ShelfTrayWidget trayTrailingWidget = ShelfTrayWidget::weather;
    bool trayLeadingSimpleTitles = true;
    bool trayTrailingSimpleTitles = true;
    bool trayLeadingShowGradient = true;
    bool trayTrailingShowGradient = true;
    bool trayLeadingShowControls = true;
    bool trayTrailingShowControls = true;

    // Files and the clipboard's history.
    Constrained<double, retention> fileRetentionDuration = 86'400;
    bool fileDeleteOnSuccessfulDrag = false;
    bool fileShowAirDrop = true;
    Constrained<double, retention> clipboardRetentionDuration = 86'400;
    bool clipboardMonitoringEnabled = true;
    Constrained<qint64, itemLimit> maxClipboardItems = 50;
    bool clipboardDeleteOnSuccessfulDrag = false;
    bool clipboardFilterSensitive = true;
    QStringList clipboardIgnoredApps{};

    // How long the tray stays open after a hotkey.
    Constrained<double, holdDuration> hotkeyTrayDuration = 5;
    Constrained<double, holdDuration> hotkeyFilesDuration = 5;
    Constrained<double, clipboardHold> hotkeyClipboardDuration = 5;

    ShelfExtraPreferences extras{};

    [[nodiscard]] bool hasManualLocation() const { return weatherManualLatitude && weatherManualLongitude; }
    /// False, and nothing changes, for an empty or known identifier and for a full list.
    bool ignoreClipboardApp(const QString& raw);
    /// False, and nothing changes, for a place that is not on earth.
    bool saveManualLocation(const QString& name, double latitude, double longitude);

    void describe(Json::Fields& fields);
    bool operator==(const ShelfPreferences& other) const;
};

/// Why a tray widget cannot show its content.
enum class ShelfTrayWidgetIssue { weatherUnavailable, noLocationAccess, setManualLocation, noCalendarAccess };

struct ShelfTrayWidgetAccess {
    bool weatherAvailable = false;
    bool locationAuthorized = false;
    bool calendarAuthorized = false;
};

[[nodiscard]] std::optional<ShelfTrayWidgetIssue> issue(ShelfTrayWidget widget, const ShelfPreferences& preferences,
                                                        ShelfTrayWidgetAccess access);

} // namespace Pellmora
