#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>
#include <PellmoraCore/Shelf/ShelfExtraPreferences.h>

#include <QStringList>

namespace Pellmora {

// Each feature of the shelf keeps its settings in a record of its own. They are stored flat, side by side, so every
// field's key carries its feature's name. No duration, threshold or limit ever leaves its allowed values, and a value
// that can't be read costs only its own field. Durations are seconds unless their name says otherwise.

struct ShelfMusicPreferences {
    bool enabled = true;
    ShelfMusicProvider provider = ShelfMusicProvider::automatic;
    bool hideWhenPaused = false;
    bool showBannerOnChange = true;
    bool hoverVividMode = true;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfMusicPreferences&) const = default;
};

/// The coding agents.
struct ShelfAgentPreferences {
    ShelfAgentProvider statusProvider = ShelfAgentProvider::both;
    bool completionNotificationsEnabled = true;
    ShelfAgentDismissDuration completedTaskDismissDuration = ShelfAgentDismissDuration::oneMinute;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfAgentPreferences&) const = default;
};

struct ShelfCalendarPreferences {
    static constexpr std::array warningMinuteSteps{5.0, 10.0, 15.0};
    static constexpr std::array alertDurations{5.0, 10.0, 20.0};
    static constexpr auto warning = snappedTo<warningMinuteSteps, 10>;
    static constexpr auto alert = snappedTo<alertDurations, 10>;

    bool enabled = true;
    Constrained<double, warning> warningMinutes = 10;
    /// Empty means every calendar.
    QStringList enabledIdentifiers{};
    bool useCalendarColor = true;
    bool meetingTimerEnabled = true;
    Constrained<double, alert> alertDuration = 10;
    AppearanceColor customColor{0.36, 0.55, 0.96, 1.0};

    void describe(Json::Fields& fields);
    bool operator==(const ShelfCalendarPreferences&) const = default;
};

/// The behaviour of the island, and how it looks on screens without a notch.
struct ShelfDisplayPreferences {
    static constexpr std::pair autoHideDelayRange{0.5, 5.0};
    [[nodiscard]] static double autoHide(double seconds);

    Constrained<double, autoHide> autoHideDelay = 1;
    bool hapticsEnabled = true;
    bool showOnScreensWithoutNotch = true;
    ShelfDisplayTargetMode targetMode = ShelfDisplayTargetMode::followFocused;
    bool shrinkNonNotchWhenIdle = true;
    bool nonNotchHoverOpensTray = true;
    bool hideInFullscreen = true;
    AppearanceColor nonNotchBackgroundColor{0.0, 0.0, 0.0, 1.0};
    ShelfBackgroundStyle nonNotchBackgroundStyle = ShelfBackgroundStyle::color;
    ShelfBackgroundMaterial nonNotchBackgroundMaterial = ShelfBackgroundMaterial::regular;
    ShelfIslandSize nonNotchIslandSize = ShelfIslandSize::medium;
    ShelfIslandShape nonNotchIslandShape = ShelfIslandShape::flat;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfDisplayPreferences&) const = default;
};

/// The battery's alerts.
struct ShelfBatteryPreferences {
    static constexpr std::array alertDurations{3.0, 5.0, 10.0};
    static constexpr std::array<qint64, 4> lowThresholds{10, 20, 25, 30};
    static constexpr auto alert = snappedTo<alertDurations, 3>;
    static constexpr auto lowThreshold = snappedTo<lowThresholds, 20>;

    bool chargingAlertEnabled = true;
    bool lowAlertEnabled = true;
    Constrained<qint64, lowThreshold> lowAlertThreshold = 20;
    Constrained<double, alert> alertDuration = 3;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfBatteryPreferences&) const = default;
};

/// What the island shows of volume, brightness and headphones.
struct ShelfIndicatorPreferences {
    static constexpr std::array hudDurations{1.0, 2.0, 3.0};
    static constexpr std::array airPodsAlertDurations{4.0, 5.0, 6.0};
    static constexpr auto hudDuration = snappedTo<hudDurations, 1>;
    static constexpr auto airPodsAlert = snappedTo<airPodsAlertDurations, 5>;

    bool volumeHUDEnabled = true;
    Constrained<double, hudDuration> volumeHUDDuration = 1;
    bool brightnessHUDEnabled = true;
    Constrained<double, hudDuration> brightnessHUDDuration = 1;
    bool airPodsActivityEnabled = false;
    bool airPodsLowBatteryAlertEnabled = false;
    Constrained<qint64, ShelfBatteryPreferences::lowThreshold> airPodsLowBatteryThreshold = 20;
    Constrained<double, airPodsAlert> airPodsAlertDuration = 5;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfIndicatorPreferences&) const = default;
};

struct ShelfWeatherPreferences {
    static constexpr std::array alertDurations{10.0, 20.0, 30.0};
    static constexpr auto alert = snappedTo<alertDurations, 20>;

    bool rainEnabled = true;
    bool snowEnabled = true;
    bool iceEnabled = true;
    Constrained<double, alert> alertDuration = 20;
    ShelfWeatherLocationSource locationSource = ShelfWeatherLocationSource::currentLocation;
    QString manualLocation{};
    std::optional<double> manualLatitude{};
    std::optional<double> manualLongitude{};
    ShelfTemperatureUnit temperatureUnit = ShelfTemperatureUnit::celsius;

    [[nodiscard]] bool hasManualLocation() const { return manualLatitude && manualLongitude; }
    /// False, and nothing changes, for a place that is not on earth.
    bool saveManualLocation(const QString& name, double latitude, double longitude);

    void describe(Json::Fields& fields);
    bool operator==(const ShelfWeatherPreferences&) const = default;
};

/// The tray, and the two widgets at its sides.
struct ShelfTrayPreferences {
    bool enabled = true;
    ShelfDefaultPage defaultPage = ShelfDefaultPage::widgets;
    ShelfTrayWidget leadingWidget = ShelfTrayWidget::music;
    ShelfTrayWidget trailingWidget = ShelfTrayWidget::weather;
    bool leadingSimpleTitles = true;
    bool trailingSimpleTitles = true;
    bool leadingShowGradient = true;
    bool trailingShowGradient = true;
    bool leadingShowControls = true;
    bool trailingShowControls = true;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfTrayPreferences&) const = default;
};

/// The history of files and of the clipboard.
struct ShelfHistoryPreferences {
    static constexpr std::array retentionDurations{3'600.0, 21'600.0, 43'200.0, 86'400.0, 259'200.0, 604'800.0};
    static constexpr std::array<qint64, 4> clipboardItemLimits{10, 25, 50, 100};
    static constexpr qsizetype maxIgnoredApps = 100;
    static constexpr auto retention = snappedTo<retentionDurations, 86'400>;
    static constexpr auto itemLimit = snappedTo<clipboardItemLimits, 50>;

    /// An application's identifier without surrounding blanks, and of bounded length.
    [[nodiscard]] static QString ignoredAppID(const QString& raw);
    /// The identifiers in that form, without empty and repeated ones, and no more than the list may hold.
    [[nodiscard]] static QStringList ignoredApps(const QStringList& list);

    Constrained<double, retention> fileRetentionDuration = 86'400;
    bool fileDeleteOnSuccessfulDrag = false;
    bool fileShowAirDrop = true;
    Constrained<double, retention> clipboardRetentionDuration = 86'400;
    bool clipboardMonitoringEnabled = true;
    Constrained<qint64, itemLimit> maxClipboardItems = 50;
    bool clipboardDeleteOnSuccessfulDrag = false;
    bool clipboardFilterSensitive = true;
    QStringList clipboardIgnoredApps{};

    /// False, and nothing changes, for an empty or known identifier and for a full list.
    bool ignoreClipboardApp(const QString& raw);

    void describe(Json::Fields& fields);
    bool operator==(const ShelfHistoryPreferences&) const = default;
};

/// How long the tray stays open after a hotkey.
struct ShelfHotkeyPreferences {
    static constexpr std::array holdDurations{3.0, 5.0, 10.0, 15.0, 30.0};
    static constexpr std::pair clipboardDurationRange{1.0, 60.0};
    static constexpr auto holdDuration = snappedTo<holdDurations, 5>;
    [[nodiscard]] static double clipboardHold(double seconds);

    Constrained<double, holdDuration> trayDuration = 5;
    Constrained<double, holdDuration> filesDuration = 5;
    Constrained<double, clipboardHold> clipboardDuration = 5;

    void describe(Json::Fields& fields);
    bool operator==(const ShelfHotkeyPreferences&) const = default;
};

/// Every setting of the shelf, one record per feature.
struct ShelfPreferences {
    bool enabled = false;
    ShelfMusicPreferences music{};
    ShelfAgentPreferences agents{};
    ShelfCalendarPreferences calendar{};
    ShelfDisplayPreferences display{};
    ShelfIndicatorPreferences indicators{};
    ShelfWeatherPreferences weather{};
    ShelfBatteryPreferences battery{};
    ShelfTrayPreferences tray{};
    ShelfHistoryPreferences history{};
    ShelfHotkeyPreferences hotkeys{};
    /// The only record that is stored nested, under "extras".
    ShelfExtraPreferences extras{};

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
