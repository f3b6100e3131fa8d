#pragma once

#include <PellmoraCore/Configuration/LayoutEntry.h>
#include <PellmoraPlatform/Discovery/DiscoveredItem.h>

#include <optional>
#include <variant>

namespace Pellmora {

/// One tile of the board that shows the saved layout.
struct BoardTile {
    struct Saved {
        LayoutEntry entry;
        std::optional<DiscoveredItem> observed{}; ///< The running item that it is bound to.

        bool operator==(const Saved&) const = default;
    };

    /// A running item that no saved entry claims.
    struct Unmanaged {
        DiscoveredItem item;

        bool operator==(const Unmanaged&) const = default;
    };

    std::variant<Saved, Unmanaged> kind;

    /// Null for an unmanaged item.
    [[nodiscard]] const Saved* saved() const { return std::get_if<Saved>(&kind); }
    [[nodiscard]] QUuid id() const
    {
        return saved() ? saved()->entry.identity.logicalID : std::get<Unmanaged>(kind).item.id;
    }

    bool operator==(const BoardTile&) const = default;
};

} // namespace Pellmora
