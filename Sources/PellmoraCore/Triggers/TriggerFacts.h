#pragma once

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace Pellmora {

/// One snapshot of everything that trigger conditions are tested against. A fact that nobody observes is absent.
struct TriggerFacts {
    struct Battery {
        bool onBattery = false;
        bool charging = false;
        double percent = 0;

        bool operator==(const Battery&) const = default;
    };

    struct WiFi {
        bool connected = false;
        /// Absent when not connected or not readable.
        std::optional<QString> ssid{};

        bool operator==(const WiFi&) const = default;
    };

    /// In degrees.
    struct Coordinate {
        double latitude = 0;
        double longitude = 0;

        bool operator==(const Coordinate&) const = default;
    };

    std::optional<Battery> battery{};
    std::optional<WiFi> wifi{};
    /// Bundle identifiers of the running applications that have a place in the task bar.
    QSet<QString> runningApplications{};
    std::optional<QString> frontmostApplication{};
    std::optional<Coordinate> location{};
    QDateTime now{};
    /// The last verdict of each trigger's script, by trigger id.
    QHash<QUuid, bool> scriptResults{};
    bool focusActive = false;

    bool operator==(const TriggerFacts&) const = default;
};

} // namespace Pellmora
