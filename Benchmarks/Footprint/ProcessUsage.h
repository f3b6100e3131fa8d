#pragma once

#include <PellmoraFoundation/Time.h>

namespace Pellmora::Footprint {

/// What a process holds and has used so far, over all its threads, as the kernel counts it.
struct ProcessUsage {
    double anonymousKiB = 0;
    double descriptors = 0;
    /// How often a thread has gone to sleep, and so has had to be woken.
    double wakeUps = 0;
    Duration processorTime{};

    [[nodiscard]] static ProcessUsage of(std::int32_t processID);

    /// Waits until the process has all but stopped working for a whole second.
    [[nodiscard]] static ProcessUsage onceSettled(std::int32_t processID);
};

} // namespace Pellmora::Footprint
