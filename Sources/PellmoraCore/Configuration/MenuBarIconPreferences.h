#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

enum class MenuBarIconStyle { ellipsis, waistcoat, morae, bowtie, glasses, star, box, lines, dot, chevron, custom };
constexpr auto rawValues(MenuBarIconStyle)
{
    return RawValues{"ellipsis", "waistcoat", "morae", "bowtie",  "glasses", "star",
                     "box",      "lines",     "dot",   "chevron", "custom"};
}

/// How Pellmora's own status item looks.
struct MenuBarIconPreferences {
    bool visible = true; ///< When false, the item appears only to ask for attention.
    MenuBarIconStyle style = MenuBarIconStyle::ellipsis;
    bool showsDivider = false;

    void describe(Json::Fields& fields);
    bool operator==(const MenuBarIconPreferences&) const = default;
};

} // namespace Pellmora
