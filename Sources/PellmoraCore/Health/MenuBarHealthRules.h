#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace Pellmora {

/// What a process has used so far. Two samples belong to one run of the process only when `startedAt` is equal.
struct ProcessResourceSample {
    std::uint64_t cpuNanoseconds = 0;
    std::uint64_t memoryBytes = 0;
    std::uint64_t startedAt = 0;

    bool operator==(const ProcessResourceSample&) const = default;
};

/// One process that owns menu bar items, and what it costs.
struct MenuBarHealthRow {
    std::int32_t processID = 0;
    QString application;
    std::optional<double> cpuPercent; ///< Of one core; absent until a second sample gives a rate.
    std::optional<std::uint64_t> memoryBytes;
    bool isSystem = false;

    bool operator==(const MenuBarHealthRow&) const = default;
};

/// Turns process samples into the list that helps to spot a heavy menu bar application.
namespace MenuBarHealthRules {

[[nodiscard]] std::optional<double> cpuPercent(const ProcessResourceSample& from, const ProcessResourceSample& to,
                                               std::chrono::duration<double> elapsed);
[[nodiscard]] bool isSystem(const QString& bundleIdentifier);
/// Heaviest first: by processor use, then memory, then name.
[[nodiscard]] QList<MenuBarHealthRow> sorted(QList<MenuBarHealthRow> rows);

} // namespace MenuBarHealthRules

} // namespace Pellmora
