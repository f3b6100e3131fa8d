#pragma once

#include <PellmoraCore/Shelf/History/ShelfHistoryConfiguration.h>
#include <PellmoraCore/Shelf/ShelfPreferences.h>
#include <PellmoraCore/Shelf/Weather/ShelfWeatherSnapshot.h>

/// What the shelf's preferences ask of its services while it runs: which of them are needed, and how each is set up.
namespace Pellmora::ShelfServicePlan {

/// For the music activity, or for a music widget in an enabled tray.
[[nodiscard]] bool needsMusic(const ShelfPreferences& preferences);
/// For the calendar activity, or for a calendar widget in an enabled tray.
[[nodiscard]] bool needsCalendar(const ShelfPreferences& preferences);
/// For any hazard alert, or for a weather widget in the tray, whether or not the tray is enabled.
[[nodiscard]] bool needsWeather(const ShelfPreferences& preferences);
/// The place the user chose, once both its coordinates are known.
[[nodiscard]] std::optional<ShelfWeatherPlace> manualPlace(const ShelfWeatherPreferences& weather);
/// The clipboard is captured only while the shelf runs.
[[nodiscard]] ShelfHistoryConfiguration history(const ShelfHistoryPreferences& history, bool running);

} // namespace Pellmora::ShelfServicePlan
