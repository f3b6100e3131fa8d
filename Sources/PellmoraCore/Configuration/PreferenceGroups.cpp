/*
 * Maps five groups of preferences to JSON and answers two questions about screen widths. Each
 * describe() lists its members under fixed names, which are the stored format: after renaming one,
 * a document with the old name would yield the default instead of the user's choice.
 */
#include <PellmoraCore/Configuration/AdvancedPreferences.h>
#include <PellmoraCore/Configuration/BarPreferences.h>
#include <PellmoraCore/Configuration/MenuBarIconPreferences.h>
#include <PellmoraCore/Configuration/RevealPreferences.h>
#include <PellmoraCore/Configuration/ScreenPreferences.h>
#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void RevealPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("clickEmptySpace", clickEmptySpace);
    fields.defaulted("scroll", scroll);
    fields.defaulted("hover", hover);
    fields.defaulted("hoverDelay", hoverDelay);
    fields.defaulted("autoRehide", autoRehide);
    fields.defaulted("shiftClickShowsAll", shiftClickShowsAll);
}

void MenuBarIconPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("visible", visible);
    fields.defaulted("style", style);
    fields.defaulted("showsDivider", showsDivider);
}

void BarPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("useBar", useBar);
    fields.defaulted("notchOnly", notchOnly);
    fields.defaulted("optionClickScope", optionClickScope);
    fields.defaulted("showOnRightWhenTight", showOnRightWhenTight);
}

bool ScreenPreferences::keepsHiddenShown(double screenWidth) const
{
    // The comparison is strict, so a screen exactly as wide as the threshold does not count as
    // wide. A width that is infinite or not a number never counts.
    return keepHiddenShownOnWideScreens && std::isfinite(screenWidth) && screenWidth > wideScreenWidth;
}

double ScreenPreferences::position(double width)
{
    // Linear along the range: a clamped width at the lowest end gives 0, one at the highest gives
    // 1, and one midway gives 0.5. The two ends must differ, or this divides by zero.
    return (clampedWidth(width) - widthRange.lowest) / (widthRange.highest - widthRange.lowest);
}

void ScreenPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("keepHiddenShownOnWideScreens", keepHiddenShownOnWideScreens);
    fields.defaulted("wideScreenWidth", wideScreenWidth);
    fields.defaulted("hideOnInactiveMenuBars", hideOnInactiveMenuBars);
}

void AdvancedPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("hidesApplicationMenus", hidesApplicationMenus);
    fields.defaulted("indexing", indexing);
    fields.defaulted("hideShownItems", hideShownItems);
    fields.defaulted("keepsShownItemsRightOfIcon", keepsShownItemsRightOfIcon);
    fields.defaulted("reducesEnergyOnBattery", reducesEnergyOnBattery);
    // The member's type carries clampedDuration, which turns 45 into 30, 2.4 into 2, and a number
    // that isn't finite into 1, the lowest duration.
    fields.defaulted("temporaryShowDuration", temporaryShowDuration);
    fields.defaulted("hidesNotifications", hidesNotifications);
    fields.defaulted("suppressesClicksDuringMoves", suppressesClicksDuringMoves);
    fields.defaulted("disablesPausing", disablesPausing);
    fields.defaulted("showsAllSectionsWhenCommandDragging", showsAllSectionsWhenCommandDragging);
}

} // namespace Pellmora
