/*
 * Tracks processor load as a pause that starts above the threshold and ends after enough calm
 * time.
 */
#include <PellmoraCore/Health/SystemLoadPause.h>

#include <cmath>

namespace Pellmora {

void SystemLoadPause::record(double cpu, Instant at)
{
    if (!std::isfinite(cpu))
        return;

    // Exactly 60 restarts the calm period of a pause but starts none.
    if (cpu >= threshold)
        *this = {.paused = paused || cpu > threshold};
    else if (paused && !belowSince)
        belowSince = at;
    else if (paused && at - *belowSince >= resumeAfter)
        *this = {};
}

} // namespace Pellmora
