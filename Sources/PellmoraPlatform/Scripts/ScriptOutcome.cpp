#include <PellmoraPlatform/Scripts/ScriptOutcome.h>

#include <PellmoraCore/Triggers/TriggerRules.h>

namespace Pellmora {

bool ScriptOutcome::conditionMet() const
{
    return !failure && !timedOut && TriggerRules::scriptResult(output);
}

} // namespace Pellmora
