/*
 * Supplies the defaults, the tidying and the storage of the menu bar's look, and picks the style
 * for a scheme. Reading starts from the styles already in the object, so a missing field keeps its
 * light or dark default; the gradient stops then pass through `normalized`. `requiresPanels` goes
 * by the style that `style` picks.
 */
#include <PellmoraCore/Appearance/MenuBarAppearanceConfiguration.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {
namespace {

/// Reads over the style that is there, because the two schemes fall back on different defaults.
void describeStyle(Json::Fields& fields, std::string_view key, MenuBarAppearanceStyle& style)
{
    if (!fields.isReading()) {
        fields.required(key, style);
    } else if (const auto stored = fields.reader().member(key); stored && stored->isObject()) {
        // Read in place: a newly built style would bring the light defaults into the dark scheme,
        // such as a black border instead of a white one.
        Json::Fields storedFields(*stored);
        style.describe(storedFields);
    }
}

} // namespace

AppearanceColor MenuBarAppearanceStyle::defaultSolid()
{
    return {0.2, 0.45, 0.95, 0.3};
}

std::vector<AppearanceColorStop> MenuBarAppearanceStyle::defaultGradient()
{
    return {{defaultSolid(), 0}, {{0.6, 0.3, 0.9, 0.3}, 1}};
}

MenuBarAppearanceStyle MenuBarAppearanceStyle::defaultDark()
{
    return {.borderColor = {1, 1, 1, 0.3}};
}

std::vector<AppearanceColorStop> MenuBarAppearanceStyle::normalized(std::vector<AppearanceColorStop> stops)
{
    if (stops.size() < minimumGradientStops)
        return defaultGradient();
    // Stable, so stops at one location keep their given order. Sorting before the cut means that
    // of ten stops the two farthest right go.
    std::ranges::stable_sort(stops, {}, [](const AppearanceColorStop& stop) { return stop.location.value(); });
    stops.resize(std::min(stops.size(), maximumGradientStops));
    return stops;
}

bool MenuBarAppearanceStyle::hasVisibleEffect() const
{
    // Shape, caps and inset don't count: without a tint, shadow or border there is nothing for
    // them to form.
    return tintMode != MenuBarTintMode::none || shadowEnabled || borderWidth > 0;
}

void MenuBarAppearanceStyle::describe(Json::Fields& fields)
{
    fields.forgiving("tintMode", tintMode);
    fields.forgiving("solidColor", solidColor);
    fields.forgiving("gradientStops", gradientStops);
    fields.forgiving("shadowEnabled", shadowEnabled);
    fields.forgiving("shadowColor", shadowColor);
    fields.forgiving("borderWidth", borderWidth);
    fields.forgiving("borderColor", borderColor);
    fields.forgiving("shapeMode", shapeMode);
    fields.forgiving("leadingCap", leadingCap);
    fields.forgiving("trailingCap", trailingCap);
    fields.forgiving("inset", inset);
    // Writing leaves the stops as they are.
    if (fields.isReading())
        gradientStops = normalized(std::move(gradientStops));
}

const MenuBarAppearanceStyle& MenuBarAppearanceConfiguration::style(MenuBarAppearanceScheme scheme) const
{
    return scheme == MenuBarAppearanceScheme::dark && followsSystemAppearance ? dark : light;
}

bool MenuBarAppearanceConfiguration::requiresPanels(MenuBarAppearanceScheme scheme) const
{
    return style(scheme).hasVisibleEffect();
}

void MenuBarAppearanceConfiguration::describe(Json::Fields& fields)
{
    fields.forgiving("followsSystemAppearance", followsSystemAppearance);
    describeStyle(fields, "light", light);
    describeStyle(fields, "dark", dark);
}

} // namespace Pellmora
