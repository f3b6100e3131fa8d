#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraFoundation/Json/Forward.h>

#include <QDateTime>

#include <vector>

namespace Pellmora {

struct LayoutHistorySnapshot {
    QUuid id{};
    QDateTime date{}; ///< Of the change at which it was taken.
    std::vector<LayoutEntry> entries{}; ///< The layout before that change.

    void describe(Json::Fields& fields);
    bool operator==(const LayoutHistorySnapshot&) const = default;
};

/// Earlier versions of the saved layout, which the user can compare with the current one and restore.
struct LayoutHistory {
    static constexpr int currentVersion = 1;
    static constexpr std::size_t maximumSnapshots = 50;
    static constexpr std::chrono::days maximumAge{90};
    static constexpr std::chrono::seconds quietInterval{180};

    int version = currentVersion;
    std::vector<LayoutHistorySnapshot> snapshots{}; ///< Newest first.
    std::optional<QDateTime> lastChangeAt{};

    /// Notes a change of the layout. A burst of changes leaves one snapshot, of the layout before it, unless `force`d.
    void record(const std::vector<LayoutEntry>& before, const QDateTime& at, bool force = false);

    /// The snapshot's layout, carried over onto the items as they are known now. Items that it doesn't know come last.
    [[nodiscard]] static std::vector<LayoutEntry> restored(const LayoutHistorySnapshot& snapshot,
                                                           const std::vector<LayoutEntry>& current);

    /// How many entries restoring would change.
    [[nodiscard]] static int differences(const LayoutHistorySnapshot& snapshot,
                                         const std::vector<LayoutEntry>& current);

    void describe(Json::Fields& fields);
    bool operator==(const LayoutHistory&) const = default;
};

} // namespace Pellmora
