#pragma once

#include <PellmoraCore/Widgets/WidgetLink.h>
#include <PellmoraCore/Widgets/WidgetNodeKind.h>

#include <functional>

namespace Pellmora {

struct WidgetNode {
    QUuid id;
    /// The position on the editor's canvas.
    double x = 0;
    double y = 0;
    QString title{};
    QString note{};
    WidgetNodeKind kind{};

    void describe(Json::Fields& fields);
    bool operator==(const WidgetNode&) const = default;
};

/// A small dataflow graph that the user builds: nodes joined by links from outputs to inputs. The editing operations
/// keep every link between existing sockets of two different nodes, and none twice.
struct Widget {
    QUuid id;
    QString title{};
    QString summary{};
    bool isActive = true;
    std::vector<WidgetNode> nodes{};
    std::vector<WidgetLink> links{};
    /// Marks the widget as trusted by one installation. Absent when it was never sealed.
    std::optional<QString> seal{};

    /// Whether sockets of these types may be joined.
    [[nodiscard]] static bool compatible(WidgetSocketType a, WidgetSocketType b);

    /// The first node with that id, or null.
    [[nodiscard]] const WidgetNode* node(QUuid nodeID) const;
    [[nodiscard]] std::vector<WidgetNode> menuItemNodes() const;
    /// The inputs that an output feeds, in link order.
    [[nodiscard]] std::vector<WidgetPort> targets(const WidgetPort& output) const;

    /// Cycles through several nodes are allowed: the runner bounds them.
    [[nodiscard]] bool canLink(const WidgetLink& wire) const;
    /// Whether the link was added.
    bool link(const WidgetLink& wire);
    void unlink(const WidgetLink& wire);
    void removeNode(QUuid nodeID);
    /// Edits the first node with that id, if there is one.
    void updateNode(QUuid nodeID, const std::function<void(WidgetNode&)>& change);
    /// Drops the links whose sockets are gone, and repeated ones. Socket types play no part.
    void pruneLinks();

    void describe(Json::Fields& fields);
    bool operator==(const Widget&) const = default;
};

} // namespace Pellmora
