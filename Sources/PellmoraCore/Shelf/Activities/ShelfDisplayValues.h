#pragma once

#include <PellmoraCore/Appearance/AppearanceColor.h>
#include <PellmoraCore/Shelf/Activities/ShelfActivityRules.h>
#include <PellmoraCore/Shelf/Calendar/ShelfCalendarSnapshot.h>
#include <PellmoraCore/Shelf/Media/ShelfMediaSnapshot.h>
#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>
#include <PellmoraCore/Shelf/Weather/ShelfWeatherSnapshot.h>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// What the shelf's cards, compact readings and tray widgets show of the services' snapshots: titles, status sentences,
/// colours and numbers, each a function of exactly the values it reads. Sentences are translated for the current
/// interface language.
namespace Pellmora::ShelfDisplayValues {

// Battery. A percentage is whole, rounded half away from zero; an unknown one counts as 0.

/// Known, not on power, and at or below `lowThreshold` percent.
[[nodiscard]] bool isBatteryLow(const ShelfSystemSnapshot& system, qint64 lowThreshold);
[[nodiscard]] QString batteryCardTitle(const ShelfSystemSnapshot& system, ShelfBatteryAlert alert, qint64 lowThreshold);
/// The percentage while charging, otherwise the time left; none while the system gives no estimate.
[[nodiscard]] std::optional<QString> batteryCardSubtitle(const ShelfSystemSnapshot& system,
                                                         std::optional<qint64> minutesRemaining);

// Headphones.

[[nodiscard]] std::optional<ShelfBluetoothDevice> connectedHeadphones(const ShelfSystemSnapshot& system);
[[nodiscard]] QString headphoneAlertTitle(const ShelfSystemSnapshot& system);
[[nodiscard]] QString headphoneAlertSubtitle(const ShelfHeadphoneAlert& alert);
/// The weaker bud, else the whole device; the case never counts.
[[nodiscard]] std::optional<int> compactHeadphoneLevel(const ShelfSystemSnapshot& system);
/// Whether `after` connects a device that `before` did not. The first reading, with no `before`, never does.
[[nodiscard]] bool hasNewlyConnected(const std::optional<std::vector<ShelfBluetoothDevice>>& before,
                                     const std::optional<std::vector<ShelfBluetoothDevice>>& after);

// Calendar.

/// An sRGB colour: the event's calendar's own, or the one colour the user chose for every event.
[[nodiscard]] AppearanceColor eventColor(const ShelfCalendarEvent& event, bool useCalendarColor,
                                         const AppearanceColor& customColor);
/// While the calendar warning holds the island, the next timed event; else the timed one under way; else `current`.
[[nodiscard]] std::optional<ShelfCalendarEvent> compactCalendarEvent(const std::vector<ShelfCalendarEvent>& events,
                                                                     const QDateTime& now, bool warningHeld,
                                                                     const std::optional<ShelfCalendarEvent>& current);

// Weather.

/// `failure` tells a failed status apart; a failure without one is a failed request.
[[nodiscard]] QString weatherStatusMessage(ShelfWeatherStatus status, std::optional<ShelfWeatherFailure> failure);
/// Whole degrees without a unit letter, or "—" for a value that is no temperature.
[[nodiscard]] QString formattedTemperature(double celsius, ShelfTemperatureUnit unit);
/// The chance of the first hour within a day from `now` that is more likely wet than 30 %.
[[nodiscard]] std::optional<QString> weatherChanceText(const std::vector<ShelfWeatherHour>& hourly,
                                                       const QDateTime& now);
[[nodiscard]] std::optional<QString> weatherPlaceName(const ShelfWeatherSnapshot& weather,
                                                      ShelfWeatherLocationSource source);

// Agents. `listening` says that the local hook endpoint is up; `held` that the agents activity holds a lease now.

[[nodiscard]] AppearanceColor agentColor(ShelfAgentKind agent);
/// The shelf's ink, nearly opaque, for an agent that cannot be heard.
[[nodiscard]] AppearanceColor agentOffline(const AppearanceColor& ink);
[[nodiscard]] ShelfAgentPixelPattern::Status agentPixelStatus(const std::vector<ShelfAgentSession>& sessions,
                                                              bool listening);
/// At least one colour.
[[nodiscard]] std::vector<AppearanceColor> agentPixelColors(const std::vector<ShelfAgentSession>& sessions,
                                                            bool listening, bool held, const AppearanceColor& ink);
[[nodiscard]] std::optional<AppearanceColor> agentDominantColor(const std::vector<ShelfAgentSession>& sessions,
                                                                bool listening);
[[nodiscard]] QString agentCountText(const std::vector<ShelfAgentSession>& sessions, bool held);

// Media.

[[nodiscard]] QString mediaTitle(const ShelfMediaTrack* track);
[[nodiscard]] QString mediaStatusMessage(const ShelfMediaServiceStatus& status);

} // namespace Pellmora::ShelfDisplayValues

namespace Pellmora::ShelfWeatherAlertText {

/// One line: the hazard starting or stopping in so many hours, or soon.
[[nodiscard]] QString title(const ShelfWeatherAlert& alert);

} // namespace Pellmora::ShelfWeatherAlertText
