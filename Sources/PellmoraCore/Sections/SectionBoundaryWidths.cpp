/*
 * Translates between a section visibility and the lengths of the two boundaries, in both
 * directions. Reading is the stricter side: lengths that fit no state give nothing instead of the
 * nearest guess.
 */
#include <PellmoraCore/Sections/SectionBoundaryWidths.h>

#include <cmath>

namespace Pellmora {
namespace {

constexpr double shortTolerance = 8;

bool isLong(double length)
{
    return std::isfinite(length) && length >= SectionBoundaryWidths::longThreshold;
}

} // namespace

SectionBoundaryWidths SectionBoundaryWidths::widths(SectionVisibility visibility, double shortLength,
                                                    double expandedLength)
{
    // Written as a negation so that NaN is refused as well.
    if (!(shortLength > 0 && expandedLength > shortLength && isLong(expandedLength)))
        throw EnumeratedError(SectionWidthError::invalidWidths);
    const auto lengthFor = [&](ItemRegion region) { return shows(visibility, region) ? shortLength : expandedLength; };
    return {.alwaysHidden = lengthFor(ItemRegion::alwaysHidden), .hidden = lengthFor(ItemRegion::hidden)};
}

std::optional<SectionVisibility> SectionBoundaryWidths::visibility(double shortLength) const
{
    // For a short length of 20, anything up to 28 is short, 400 or more is long, and what lies
    // between is neither.
    const auto isShort = [&](double length) { return length >= 0 && length <= shortLength + shortTolerance; };
    // A short outer boundary beside a hidden one that isn't short matches no state.
    if (isShort(alwaysHidden))
        return isShort(hidden) ? std::optional(SectionVisibility::allShown) : std::nullopt;
    if (!isLong(alwaysHidden))
        return std::nullopt;
    if (isShort(hidden))
        return SectionVisibility::expanded;
    return isLong(hidden) ? std::optional(SectionVisibility::collapsed) : std::nullopt;
}

} // namespace Pellmora
