#pragma once

#include <QString>

#include <optional>

namespace Pellmora {

/// What came of one run of a script.
struct ScriptOutcome {
    /// The first 64 KiB of each stream, untrimmed.
    QString output{};
    QString errorOutput{};
    /// The exit code. Absent when the script was killed or never started.
    std::optional<int> status{};
    bool timedOut = false;
    /// Why the script was not started.
    std::optional<QString> failure{};

    /// The verdict for a script condition. Only the output counts, not the exit code.
    [[nodiscard]] bool conditionMet() const;

    bool operator==(const ScriptOutcome&) const = default;
};

} // namespace Pellmora
