#pragma once

#include <QHashFunctions>
#include <QList>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace Pellmora {

/// Names one thing that occupies a place in the menu bar.
class LayoutNodeID {
public:
    enum class Kind { item, window, alwaysBoundary, hiddenBoundary, shelfSpacer };

    /// The window of an observed item.
    [[nodiscard]] static constexpr LayoutNodeID item(QUuid runtimeID) { return {Kind::item, runtimeID, 0}; }
    /// A window that is bound to no observed item. It takes up room, but is never moved.
    [[nodiscard]] static constexpr LayoutNodeID window(std::uint32_t number) { return {Kind::window, {}, number}; }
    /// Stands between the always-hidden and the hidden section.
    [[nodiscard]] static constexpr LayoutNodeID alwaysBoundary() { return {Kind::alwaysBoundary, {}, 0}; }
    /// Stands between the hidden and the visible section.
    [[nodiscard]] static constexpr LayoutNodeID hiddenBoundary() { return {Kind::hiddenBoundary, {}, 0}; }
    /// Keeps the shelf's area at the notch clear.
    [[nodiscard]] static constexpr LayoutNodeID shelfSpacer() { return {Kind::shelfSpacer, {}, 0}; }

    [[nodiscard]] constexpr Kind kind() const { return m_kind; }

    [[nodiscard]] constexpr std::optional<QUuid> runtimeID() const
    {
        return m_kind == Kind::item ? std::optional(m_runtimeID) : std::nullopt;
    }

    [[nodiscard]] constexpr std::optional<std::uint32_t> windowNumber() const
    {
        return m_kind == Kind::window ? std::optional(m_windowNumber) : std::nullopt;
    }

    bool operator==(const LayoutNodeID&) const = default;

private:
    constexpr LayoutNodeID(Kind kind, QUuid runtimeID, std::uint32_t windowNumber)
        : m_kind(kind)
        , m_runtimeID(runtimeID)
        , m_windowNumber(windowNumber)
    {
    }

    Kind m_kind;
    QUuid m_runtimeID;
    std::uint32_t m_windowNumber;
};

[[nodiscard]] inline std::size_t qHash(const LayoutNodeID& node, std::size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(node.kind()), node.runtimeID().value_or(QUuid()),
                      node.windowNumber().value_or(0));
}

/// The nodes of the menu bar from left to right.
using LayoutOrder = QList<LayoutNodeID>;

} // namespace Pellmora
