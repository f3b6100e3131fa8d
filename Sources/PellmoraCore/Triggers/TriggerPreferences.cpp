/*
 * Ties the master switch and the list of triggers to their JSON keys.
 */
#include <PellmoraCore/Triggers/TriggerPreferences.h>

#include <PellmoraFoundation/Json/Coding.h>

namespace Pellmora {

void TriggerPreferences::describe(Json::Fields& fields)
{
    fields.defaulted("enabled", enabled);
    fields.lossy("triggers", triggers);
}

} // namespace Pellmora
