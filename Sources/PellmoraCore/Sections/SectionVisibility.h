#pragma once

#include <PellmoraCore/Layout/ItemRegion.h>
#include <PellmoraFoundation/Enumeration.h>

namespace Pellmora {

enum class SectionCommand { collapse, toggleHidden, showAll, showHidden };

/// Which sections of the menu bar are on screen. Where it is optional, its absence means that no state is established.
enum class SectionVisibility {
    collapsed, ///< The visible section only.
    expanded, ///< The visible and the hidden section.
    allShown,
};

constexpr auto rawValues(SectionVisibility)
{
    return RawValues{"collapsed", "expanded", "allShown"};
}

/// The state that a command leads to.
[[nodiscard]] constexpr SectionVisibility applying(std::optional<SectionVisibility> current, SectionCommand command)
{
    using enum SectionVisibility;
    switch (command) {
    case SectionCommand::collapse: return collapsed;
    case SectionCommand::toggleHidden: return current == collapsed ? expanded : collapsed;
    case SectionCommand::showAll: return allShown;
    case SectionCommand::showHidden: return expanded;
    }
    std::unreachable();
}

/// Whether the items of a section are on screen.
[[nodiscard]] constexpr bool shows(SectionVisibility visibility, ItemRegion region)
{
    switch (region) {
    case ItemRegion::visible: return true;
    case ItemRegion::hidden: return visibility != SectionVisibility::collapsed;
    case ItemRegion::alwaysHidden: return visibility == SectionVisibility::allShown;
    }
    std::unreachable();
}

} // namespace Pellmora
