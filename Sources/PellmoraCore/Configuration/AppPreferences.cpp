/*
 * Derives two answers from the preferences, which shortcuts are in force and whether hidden items
 * can still be reached, and maps the members to their JSON names. Both answers are worked out
 * afresh on each call and change nothing that is stored.
 */
#include <PellmoraCore/Configuration/AppPreferences.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

HotkeyBindings AppPreferences::activeHotkeys() const
{
    // Filters a copy, so the shelf's shortcuts stay stored while it is off and apply again once it
    // is switched on.
    HotkeyBindings active = hotkeys;
    if (!shelf.enabled)
        std::erase_if(active, [](const auto& binding) { return belongsToShelf(binding.first); });
    return active;
}

bool AppPreferences::leavesWayToReveal() const
{
    // The projection hands over only the action of each pair; which keys trigger it doesn't
    // matter.
    return menuBarIcon.visible || reveal.hasGesture()
           || std::ranges::any_of(hotkeys, reachesHiddenItems, &HotkeyBindings::value_type::first);
}

void AppPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("appearance", appearance);
    fields.defaulted("hotkeys", hotkeys);
    fields.defaulted("onboardingCompleted", onboardingCompleted);
    fields.defaulted("shelfTourCompleted", shelfTourCompleted);
    fields.defaulted("shelf", shelf);
    fields.defaulted("reveal", reveal);
    fields.defaulted("menuBarIcon", menuBarIcon);
    fields.defaulted("spacing", spacing);
    fields.defaulted("screens", screens);
    fields.defaulted("bar", bar);
    fields.defaulted("menuBarAppearance", menuBarAppearance);
    fields.defaulted("layoutMode", layoutMode);
    fields.defaulted("spacerSettingsNeedModifier", spacerSettingsNeedModifier);
    fields.defaulted("advanced", advanced);
    fields.defaulted("triggers", triggers);
    fields.defaulted("presets", presets);
    fields.defaulted("widgets", widgets);
}

} // namespace Pellmora
