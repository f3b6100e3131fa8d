/*
 * Turns a volume key or a scroll distance into a target level, and checks a later reading against
 * it.
 */
#include <PellmoraCore/Shelf/System/ShelfVolumeRules.h>

#include <algorithm>
#include <cmath>

namespace Pellmora::ShelfVolumeRules {

std::optional<double> keyTarget(ShelfVolumeKey key, const ShelfAudioReading& reading, bool fine)
{
    if (key == ShelfVolumeKey::mute || !reading.canSetVolume || !reading.volume)
        return std::nullopt;
    const double change = fine ? fineStep : step;
    return clampedLevel(*reading.volume + (key == ShelfVolumeKey::up ? change : -change));
}

double gestureTarget(double delta, double base)
{
    return clampedLevel(base + delta);
}

double clampedLevel(double level)
{
    // Not-a-number is caught first, because std::clamp would hand it back unchanged.
    return std::isnan(level) ? 0.0 : std::clamp(level, 0.0, 1.0);
}

bool confirmsVolume(const ShelfAudioReading& reading, double target)
{
    // A target of 1.2 is compared as 1.0.
    return reading.volume && std::abs(*reading.volume - clampedLevel(target)) <= confirmationTolerance;
}

} // namespace Pellmora::ShelfVolumeRules
