#pragma once

#include <QString>

#include <cstdint>
#include <optional>

/// What the kernel tells of a process under /proc.
namespace Pellmora::ProcessFiles {

/// Times are in the kernel's ticks.
struct Statistics {
    bool hasEnded = false; ///< It is only listed until its parent takes note.
    std::uint64_t processorTicks = 0;
    std::uint64_t startTicks = 0; ///< Since the machine started.
};

[[nodiscard]] QString path(std::int32_t processID, const QString& name);
/// Empty when the file can't be read.
[[nodiscard]] QString contents(const QString& path);

[[nodiscard]] std::optional<Statistics> statistics(std::int32_t processID);
[[nodiscard]] std::uint64_t ticksPerSecond();

} // namespace Pellmora::ProcessFiles
