#pragma once

#include <PellmoraCore/Layout/Planning/LayoutNodeID.h>

#include <QHash>
#include <QRectF>
#include <QString>

namespace Pellmora {

struct LayoutNode {
    LayoutNodeID id;
    QRectF frame; ///< In screen coordinates with the origin at the top left.

    bool operator==(const LayoutNode&) const = default;
};

/// The menu bar as the layout driver saw it at one moment.
struct LayoutSnapshot {
    QList<LayoutNode> nodes{}; ///< From left to right.
    QHash<QUuid, QString> unbound{}; ///< For each item that could not be paired with one window, the reason.

    [[nodiscard]] LayoutOrder order() const;
    [[nodiscard]] std::optional<QRectF> frame(const LayoutNodeID& id) const;

    bool operator==(const LayoutSnapshot&) const = default;
};

} // namespace Pellmora
