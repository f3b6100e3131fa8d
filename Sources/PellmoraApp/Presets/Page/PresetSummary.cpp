/*
 * Turns a preset into a view record, with its texts and symbol obtained through the preset
 * library.
 */
#include <PellmoraApp/Presets/Page/PresetSummary.h>

#include <PellmoraApp/Presets/PresetLibrary.h>
#include <PellmoraFoundation/Literals.h>

namespace Pellmora {

ViewRecord presetSummary(const Preset* preset)
{
    // Null yields the same keys, with the default symbol and not built in, so the view needs no
    // separate case.
    return {{u"id"_s, preset ? preset->id.toString(QUuid::WithoutBraces) : QString()},
            {u"name"_s, preset ? PresetLibrary::presetName(*preset) : QString()},
            {u"note"_s, preset ? PresetLibrary::presetNote(*preset) : QString()},
            {u"symbol"_s, preset ? PresetLibrary::presetSymbol(*preset) : QString(Preset::defaultSymbol)},
            {u"isBuiltIn"_s, preset && preset->isBuiltIn()}};
}

} // namespace Pellmora
