/*
 * Looks up presets by id and describes the preference group's fields for JSON.
 */
#include <PellmoraCore/Presets/PresetPreferences.h>

#include <PellmoraFoundation/Json/Coding.h>

#include <algorithm>

namespace Pellmora {

const Preset* PresetPreferences::preset(std::optional<QUuid> id) const
{
    const auto found = std::ranges::find_if(presets, [&](const Preset& preset) { return preset.id == id; });
    // The pointer leads into `presets`, so it must not outlive a change to that vector. An empty
    // id matches nothing.
    return found == presets.end() ? nullptr : &*found;
}

void PresetPreferences::describe(Json::Fields& fields)
{
    fields.lossy("presets", presets);
    fields.defaulted("applyOnLaunch", applyOnLaunch);
    fields.forgiving("lastApplied", lastApplied);
}

} // namespace Pellmora
