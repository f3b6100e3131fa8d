#pragma once

#include <PellmoraFoundation/Time.h>

#include <optional>

namespace Pellmora {

/// Pauses automatic work with the first busy sample, and resumes it once the window server has stayed calm for a while.
struct SystemLoadPause {
    static constexpr double threshold = 60; ///< Percent of one processor.
    static constexpr Duration resumeAfter = 10s;
    static constexpr Duration sampleInterval = 10s;

    bool paused = false;
    std::optional<Instant> belowSince{};

    void record(double cpu, Instant at);

    bool operator==(const SystemLoadPause&) const = default;
};

} // namespace Pellmora
