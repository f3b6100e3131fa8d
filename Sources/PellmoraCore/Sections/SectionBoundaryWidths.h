#pragma once

#include <PellmoraCore/Sections/SectionVisibility.h>
#include <PellmoraFoundation/EnumeratedError.h>

namespace Pellmora {

enum class SectionWidthError { invalidWidths };

constexpr auto rawValues(SectionWidthError)
{
    return RawValues{"分区长度无效，未改变隐藏状态。"};
}

/// The lengths of the two boundary items, in points. A long boundary pushes everything left of it off the screen.
struct SectionBoundaryWidths {
    static constexpr double longThreshold = 400;

    double alwaysHidden = 0;
    double hidden = 0;

    /// The lengths that produce a state. Throws `SectionWidthError` unless one length is short and the other long.
    [[nodiscard]] static SectionBoundaryWidths widths(SectionVisibility visibility, double shortLength,
                                                      double expandedLength);

    /// The state that these lengths show, if they show one.
    [[nodiscard]] std::optional<SectionVisibility> visibility(double shortLength) const;

    bool operator==(const SectionBoundaryWidths&) const = default;
};

} // namespace Pellmora
