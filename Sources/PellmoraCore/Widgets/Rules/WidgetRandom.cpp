/*
 * Draws a number between two bounds given in either order, taking its randomness from the caller's
 * generator. Bounds that aren't finite give 0.
 */
#include <PellmoraCore/Widgets/Rules/WidgetRandom.h>

#include <PellmoraCore/Widgets/Rules/WidgetNumbers.h>

#include <QRandomGenerator>

#include <cmath>

namespace Pellmora::WidgetRandom {

double value(const RandomSettings& settings, QRandomGenerator& source)
{
    if (!std::isfinite(settings.minimum) || !std::isfinite(settings.maximum))
        return 0;
    const auto [low, high] = std::minmax(settings.minimum, settings.maximum);
    // Interpolating can't overflow, but it can round up to the bound.
    if (settings.decimal)
        return std::min(std::lerp(low, high, source.generateDouble()), std::nextafter(high, low));

    // From 1.2 to 3.9, `first` is 2 and `last` is 3, so bounded(2) adds 0 or 1.
    const double first = std::ceil(low);
    const double last = std::floor(high);
    // No whole number lies between 0.2 and 0.8, for instance. The limit also keeps the cast below
    // in range.
    if (first > last || std::max(std::abs(first), std::abs(last)) >= WidgetNumbers::wholeLimit)
        return std::round(low);
    return first + static_cast<double>(source.bounded(static_cast<qint64>(last - first) + 1));
}

} // namespace Pellmora::WidgetRandom
