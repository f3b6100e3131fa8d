#pragma once

#include <PellmoraCore/Shelf/Activities/ShelfDisplayValues.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraFoundation/Hook.h>

namespace Pellmora {

class ShelfActivities;
class ShelfReadings;
class ShelfSystemMonitor;

/// What the shelf's cards, compact readings and tray widgets show of the latest readings: titles, sentences, colours
/// and numbers. It holds nothing of its own; a view follows the readings and activities it shows and asks again.
class ShelfDisplay final {
public:
    struct Parts {
        const ShelfReadings& readings;
        const ShelfActivities& activities;
        const ShelfSystemMonitor& system;
    };
    struct Hooks {
        Hook<const ShelfPreferences&()> preferences;
        /// The wall time of the model's clock.
        Hook<QDateTime()> now;
        /// The calendar event that the shelf presents as the current one.
        Hook<std::optional<ShelfCalendarEvent>()> currentEvent;
    };

    ShelfDisplay(Parts parts, Hooks hooks);

    [[nodiscard]] bool isBatteryLow() const;
    [[nodiscard]] QString batteryCardTitle() const;
    [[nodiscard]] std::optional<QString> batteryCardSubtitle() const;

    [[nodiscard]] std::optional<ShelfBluetoothDevice> connectedHeadphones() const;
    [[nodiscard]] QString headphoneAlertTitle() const;
    [[nodiscard]] QString headphoneAlertSubtitle() const;
    [[nodiscard]] std::optional<int> compactHeadphoneLevel() const;

    [[nodiscard]] AppearanceColor eventColor(const ShelfCalendarEvent& event) const;
    /// The event under way, or the next one while the calendar warning holds the island.
    [[nodiscard]] std::optional<ShelfCalendarEvent> compactCalendarEvent() const;

    [[nodiscard]] QString weatherStatusMessage() const;
    [[nodiscard]] QString formattedTemperature(double celsius) const;
    [[nodiscard]] std::optional<QString> weatherChanceText() const;
    [[nodiscard]] std::optional<QString> weatherPlaceName() const;
    /// The title of the alert that raised the weather activity.
    [[nodiscard]] std::optional<QString> weatherAlertTitle() const;

    [[nodiscard]] ShelfAgentPixelPattern::Status agentPixelStatus() const;
    /// `ink` is the shelf's ink in the appearance shown.
    [[nodiscard]] std::vector<AppearanceColor> agentPixelColors(const AppearanceColor& ink) const;
    [[nodiscard]] std::optional<AppearanceColor> agentDominantColor() const;
    [[nodiscard]] QString agentCountText() const;

    [[nodiscard]] QString mediaTitle() const;
    [[nodiscard]] QString mediaStatusMessage() const;

private:
    Parts m_parts;
    Hooks m_hooks;
};

} // namespace Pellmora
