#pragma once

#include <PellmoraCore/Sections/SectionVisibility.h>

namespace Pellmora {

/// How an operation of the section coordinator ended.
struct SectionOutcome {
    enum class Kind {
        blocked, ///< Refused before anything changed.
        failed,
        completed, ///< The requested state was read back.
        busy, ///< Another operation is running.
        cancelled,
        unconfirmed, ///< The boundaries never showed the state that they were given.
    };

    Kind kind = Kind::completed;
    QString reason{}; ///< A finished sentence, for `blocked` and `failed` only.

    bool operator==(const SectionOutcome&) const = default;
};

constexpr auto rawValues(SectionOutcome::Kind)
{
    return RawValues{"blocked", "failed", "completed", "busy", "cancelled", "unconfirmed"};
}

struct SectionResult {
    SectionOutcome outcome{};
    std::optional<SectionVisibility> visibility{}; ///< After the operation, whatever its outcome.

    bool operator==(const SectionResult&) const = default;
};

} // namespace Pellmora
