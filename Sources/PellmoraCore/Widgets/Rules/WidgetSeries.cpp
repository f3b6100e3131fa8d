/*
 * Keeps the latest values of several lines and works out the span to draw them in. Appending
 * widens the seen extremes before it cuts the line, so they outlast the values that set them.
 */
#include <PellmoraCore/Widgets/Rules/WidgetSeries.h>

#include <algorithm>
#include <cmath>

namespace Pellmora {

// In a range from 0 to 20, 5 gives 0.25. An empty range gives 0 instead of dividing by zero.
double WidgetSeries::Range::level(double value) const
{
    return high > low ? clampedTo<double, 0, 1>((value - low) / (high - low)) : 0;
}

WidgetSeries::WidgetSeries(qsizetype lineCount)
    : lines(lineCount)
{
}

void WidgetSeries::append(QList<double> values, qsizetype line, qsizetype keeping)
{
    if (line < 0 || line >= lines.size() || keeping < 1)
        return;
    values.removeIf([](double value) { return !std::isfinite(value); });
    for (const double value : values)
        seen = seen ? Range{std::min(seen->low, value), std::max(seen->high, value)} : Range{value, value};

    const QList<double> all = lines[line] + values;
    lines[line] = all.last(std::min(keeping, all.size()));
}

bool WidgetSeries::isEmpty() const
{
    return std::ranges::all_of(lines, &QList<double>::isEmpty);
}

WidgetSeries::Range WidgetSeries::range(const GraphSettings& settings) const
{
    // A single distinct value spans nothing, so the settings decide then.
    if (settings.usesSeenRange && seen && seen->low < seen->high)
        return *seen;
    const auto [low, high] = std::minmax(settings.minimum, settings.maximum);
    return {low, low < high ? high : low + 1};
}

} // namespace Pellmora
