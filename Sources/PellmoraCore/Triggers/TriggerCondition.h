#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>
#include <PellmoraFoundation/Snapped.h>

#include <set>
#include <variant>

namespace Pellmora {

/// An application is running, or is frontmost.
struct AppCondition {
    enum class When { open, frontmost };

    /// Empty while no application is chosen.
    QString bundleIdentifier{};
    /// Only for showing the condition.
    QString name{};
    When when = When::open;

    void describe(Json::Fields& fields);
    bool operator==(const AppCondition&) const = default;
};

struct BatteryCondition {
    enum class When { onBattery, charging, below, above };
    static constexpr std::pair<qint64, qint64> percentRange{0, 100};

    When when = When::onBattery;
    Clamped<qint64, percentRange.first, percentRange.second> percent = 50;

    [[nodiscard]] bool usesPercent() const { return when == When::below || when == When::above; }

    void describe(Json::Fields& fields);
    bool operator==(const BatteryCondition&) const = default;
};

/// The computer is inside, or outside, a circle.
struct LocationCondition {
    enum class When { inside, outside };
    /// In metres.
    static constexpr double minimumRadius = 1000;

    struct Region {
        Region() = default;
        /// A radius that is too small, or not finite, becomes the minimum.
        Region(double centreLatitude, double centreLongitude, double metres);

        double latitude = 0;
        double longitude = 0;
        double radius = minimumRadius;

        void describe(Json::Fields& fields);
        bool operator==(const Region&) const = default;
    };

    /// None while no place is chosen.
    std::optional<Region> region{};
    When when = When::inside;

    void describe(Json::Fields& fields);
    bool operator==(const LocationCondition&) const = default;
};

/// A window of the day. One that ends before it starts crosses midnight; one that ends where it starts is the whole
/// day.
struct TimeCondition {
    static constexpr qint64 minutesPerDay = 1440;
    [[nodiscard]] static qint64 minuteOfDay(qint64 minutes);
    [[nodiscard]] static std::set<qint64> validWeekdays(std::set<qint64> days);

    Constrained<qint64, minuteOfDay> from = 9 * 60;
    /// The first minute after the window.
    Constrained<qint64, minuteOfDay> to = 17 * 60;
    /// The days on which the window starts, from Sunday as 1 to Saturday as 7.
    Constrained<std::set<qint64>, validWeekdays> weekdays = std::set<qint64>{1, 2, 3, 4, 5, 6, 7};

    void describe(Json::Fields& fields);
    bool operator==(const TimeCondition&) const = default;
};

/// A shell script, run again and again, says yes.
struct ScriptCondition {
    /// In seconds.
    static constexpr std::array<qint64, 6> intervals{30, 60, 120, 180, 300, 600};
    static constexpr QLatin1StringView timeMachineScript{"tmutil status | awk -F'=' '/Running/ {print $2*1}'"};

    QString script{};
    Snapped<intervals, 30> interval = 30;

    void describe(Json::Fields& fields);
    bool operator==(const ScriptCondition&) const = default;
};

struct WiFiCondition {
    enum class When { connectedToAny, disconnectedFromAll, connectedTo, notConnectedTo };

    When when = When::connectedToAny;
    QString ssid{};

    [[nodiscard]] bool needsNetworkName() const { return when == When::connectedTo || when == When::notConnectedTo; }

    void describe(Json::Fields& fields);
    bool operator==(const WiFiCondition&) const = default;
};

/// The focus timer is running.
struct FocusCondition {
    bool operator==(const FocusCondition&) const = default;
};

/// One of the things that must hold for a trigger to fire.
struct TriggerCondition {
    /// In the order of the payload's alternatives.
    enum class Kind { app, battery, location, time, script, wifi, focus };

    /// What the user may add. A Wi-Fi condition comes only with the built-in trigger.
    static constexpr std::array addableKinds{Kind::app,  Kind::battery, Kind::location,
                                             Kind::time, Kind::script,  Kind::focus};

    std::variant<AppCondition, BatteryCondition, LocationCondition, TimeCondition, ScriptCondition, WiFiCondition,
                 FocusCondition>
        payload;

    /// What a new condition of that kind starts as.
    [[nodiscard]] static TriggerCondition initial(Kind kind);
    [[nodiscard]] Kind kind() const { return static_cast<Kind>(payload.index()); }

    void describe(Json::Fields& fields);
    bool operator==(const TriggerCondition& other) const;
};

constexpr auto rawValues(AppCondition::When)
{
    return RawValues{"open", "frontmost"};
}

constexpr auto rawValues(BatteryCondition::When)
{
    return RawValues{"onBattery", "charging", "below", "above"};
}

constexpr auto rawValues(LocationCondition::When)
{
    return RawValues{"inside", "outside"};
}

constexpr auto rawValues(WiFiCondition::When)
{
    return RawValues{"connectedToAny", "disconnectedFromAll", "connectedTo", "notConnectedTo"};
}

constexpr auto rawValues(TriggerCondition::Kind)
{
    return RawValues{"app", "battery", "location", "time", "script", "wifi", "focus"};
}

} // namespace Pellmora
