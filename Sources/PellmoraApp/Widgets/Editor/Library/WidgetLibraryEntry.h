#pragma once

#include <PellmoraCore/Widgets/WidgetNodeKind.h>

namespace Pellmora {

/// The sections of the library, in order.
enum class WidgetCategory { menuItems, actions, music, logic, utility, input, triggers };

constexpr auto rawValues(WidgetCategory)
{
    return RawValues{"menuItems", "actions", "music", "logic", "utility", "input", "triggers"};
}

/// Translated.
[[nodiscard]] QString title(WidgetCategory category);

/// A node that the library offers.
struct WidgetLibraryEntry {
    QString id;
    WidgetCategory category;
    WidgetNodeKind kind;

    /// By category.
    [[nodiscard]] static const std::vector<WidgetLibraryEntry>& all();
};

} // namespace Pellmora
