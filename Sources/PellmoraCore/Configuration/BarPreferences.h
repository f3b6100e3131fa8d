#pragma once

#include <PellmoraFoundation/Enumeration.h>
#include <PellmoraFoundation/Json/Forward.h>

namespace Pellmora {

/// Which items an Option-click on Pellmora's status item shows in the secondary bar.
enum class OptionClickScope { allHidden, alwaysHidden };
constexpr auto rawValues(OptionClickScope)
{
    return RawValues{"allHidden", "alwaysHidden"};
}

/// When hidden items are shown in the secondary bar, a panel below the menu bar, and not in the menu bar itself.
struct BarPreferences {
    bool useBar = false;
    bool notchOnly = false;
    OptionClickScope optionClickScope = OptionClickScope::alwaysHidden;
    bool showOnRightWhenTight = true; ///< An opened item that does not fit goes after the always-shown ones.

    void describe(Json::Fields& fields);
    bool operator==(const BarPreferences&) const = default;
};

} // namespace Pellmora
