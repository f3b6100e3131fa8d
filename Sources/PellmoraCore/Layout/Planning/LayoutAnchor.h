#pragma once

#include <PellmoraCore/Layout/Planning/LayoutNodeID.h>

namespace Pellmora {

/// The side of its anchor on which a moved item must land.
enum class RelocationSide { left, right };

/// A place in the menu bar: immediately on one side of a node.
struct LayoutSlot {
    LayoutNodeID anchor;
    RelocationSide side = RelocationSide::left;

    bool operator==(const LayoutSlot&) const = default;
};

/// The address of one running item in a move request.
struct LayoutItemReference {
    QUuid runtimeID;
    std::optional<std::uint32_t> window{}; ///< When given, the item must still be in this window.

    [[nodiscard]] LayoutNodeID node() const { return LayoutNodeID::item(runtimeID); }

    bool operator==(const LayoutItemReference&) const = default;
};

[[nodiscard]] inline std::size_t qHash(const LayoutItemReference& reference, std::size_t seed = 0)
{
    return qHashMulti(seed, reference.runtimeID, reference.window.value_or(0));
}

/// What a move request places its item next to: a section boundary or another item.
class LayoutAnchor {
public:
    [[nodiscard]] static LayoutAnchor alwaysBoundary() { return {LayoutNodeID::alwaysBoundary(), std::nullopt}; }
    [[nodiscard]] static LayoutAnchor hiddenBoundary() { return {LayoutNodeID::hiddenBoundary(), std::nullopt}; }
    [[nodiscard]] static LayoutAnchor item(const LayoutItemReference& item) { return {item.node(), item}; }

    [[nodiscard]] LayoutNodeID node() const { return m_node; }
    /// Absent for a boundary.
    [[nodiscard]] std::optional<LayoutItemReference> reference() const { return m_reference; }

    bool operator==(const LayoutAnchor&) const = default;

private:
    LayoutAnchor(LayoutNodeID node, std::optional<LayoutItemReference> reference)
        : m_node(node)
        , m_reference(reference)
    {
    }

    LayoutNodeID m_node;
    std::optional<LayoutItemReference> m_reference;
};

} // namespace Pellmora
