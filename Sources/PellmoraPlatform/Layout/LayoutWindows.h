#pragma once

#include <PellmoraCore/Layout/Planning/LayoutSnapshot.h>
#include <PellmoraPlatform/Sections/NativeSectionDriver.h>

namespace Pellmora {

/// Which window stands for which layout node, during one layout operation.
struct LayoutWindows {
    struct Bound {
        WindowNumber window = 0;
        std::int32_t ownerPID = 0;
        bool movable = false;
        bool isEntry = false; ///< The Pellmora icon, which moves only as an `OwnControl`.
        bool skipsProcessRelease = false;
    };

    QHash<QUuid, Bound> bound{};
    std::optional<BoundaryWindows> boundaries{};
    std::optional<MenuBarWindowInfo> shelfSpacer{};

    /// Throws when the node has no window.
    [[nodiscard]] WindowNumber window(const LayoutNodeID& node) const;

    /// The nodes among these windows, from left to right.
    [[nodiscard]] QList<LayoutNode> nodes(const QList<MenuBarWindowInfo>& windows) const;

    /// Unbinds all items that share a window with another, and names them.
    QList<QUuid> dropSharedWindows();
};

} // namespace Pellmora
