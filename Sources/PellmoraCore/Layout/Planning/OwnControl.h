#pragma once

#include <PellmoraCore/Layout/Planning/LayoutNodeID.h>

namespace Pellmora {

/// One of Pellmora's own status items that the layout engine may move. The always-hidden boundary is not among them:
/// it only ever serves as an anchor.
class OwnControl {
public:
    /// The Pellmora icon, named by the identity under which discovery observes it.
    [[nodiscard]] static OwnControl entry(QUuid runtimeID) { return OwnControl(LayoutNodeID::item(runtimeID)); }
    [[nodiscard]] static OwnControl hiddenBoundary() { return OwnControl(LayoutNodeID::hiddenBoundary()); }
    [[nodiscard]] static OwnControl shelfSpacer() { return OwnControl(LayoutNodeID::shelfSpacer()); }

    [[nodiscard]] LayoutNodeID node() const { return m_node; }

    bool operator==(const OwnControl&) const = default;

private:
    explicit OwnControl(LayoutNodeID node)
        : m_node(node)
    {
    }

    LayoutNodeID m_node;
};

} // namespace Pellmora
