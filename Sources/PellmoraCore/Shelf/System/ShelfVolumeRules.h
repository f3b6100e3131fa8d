#pragma once

#include <PellmoraCore/Shelf/System/ShelfSystemSnapshot.h>

#include <optional>

/// How the volume keys and the shelf's scroll gesture change the output volume, and when a write counts as confirmed.
namespace Pellmora::ShelfVolumeRules {

inline constexpr double step = 1.0 / 16;
/// With Alt and Shift held together.
inline constexpr double fineStep = 1.0 / 64;
/// How far the level read back after a write may lie from the one asked for.
inline constexpr double confirmationTolerance = 0.01;

/// The level a volume key asks for, or none when the device's volume can't be set or is unknown. The mute key has
/// no level.
[[nodiscard]] std::optional<double> keyTarget(ShelfVolumeKey key, const ShelfAudioReading& reading, bool fine);

/// `base + delta` within 0 to 1; what is not a number counts as 0.
[[nodiscard]] double gestureTarget(double delta, double base);

/// Held to 0 to 1: a device may be driven above its nominal level, which the shelf shows as full.
[[nodiscard]] double clampedLevel(double level);

/// Whether a reading taken after writing `target` shows it.
[[nodiscard]] bool confirmsVolume(const ShelfAudioReading& reading, double target);

} // namespace Pellmora::ShelfVolumeRules
