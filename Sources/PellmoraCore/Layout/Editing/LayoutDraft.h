#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>

#include <vector>

namespace Pellmora {

/// A working copy of the saved layout, on which an edit is made before it is committed. Entries are named by their
/// logical identifiers.
struct LayoutDraft {
    std::vector<LayoutEntry> entries{}; ///< Sections may interleave; only the order within each has a meaning.

    /// Puts the entry before another one of `region`, or else at that section's end. An unknown `id` is ignored.
    void move(QUuid id, ItemRegion region, std::optional<QUuid> before = {});

    /// Moves the entry so many places within its section. False, and no change, if that leads past either end.
    bool shift(QUuid id, std::ptrdiff_t offset);

    bool operator==(const LayoutDraft&) const = default;
};

} // namespace Pellmora
