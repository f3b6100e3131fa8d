#pragma once

#include <PellmoraFoundation/Clock.h>

namespace Pellmora {

/// Gives a new status item a fifth of a second to reach the window list, and says whether it did.
inline Task<bool> confirmWindow(Clock* clock, std::function<bool()> isListed)
{
    constexpr auto interval = 20ms;
    constexpr int furtherChecks = 10;

    for (int check = 0; check < furtherChecks; ++check) {
        if (isListed())
            co_return true;
        co_await clock->sleep(interval);
    }
    co_return isListed();
}

} // namespace Pellmora
