/*
 * Edits, queries and stores the graph of a widget. Links name nodes and sockets by id and name, so
 * each check looks them up in the current nodes. Adding a link checks types and repeats first,
 * while removing or changing a node, or reading a widget, prunes the links afterwards.
 */
#include <PellmoraCore/Widgets/Widget.h>

#include <PellmoraFoundation/Json/Coding.h>

#include <QSet>

#include <algorithm>

namespace Pellmora {

namespace {

// Holds copies, because a node's kind builds its socket lists anew for each lookup.
struct SocketPair {
    WidgetSocket output;
    WidgetSocket input;
};

/// None unless the wire joins an output and an input of two different nodes of the widget.
std::optional<SocketPair> socketsOf(const WidgetLink& wire, const Widget& widget)
{
    const WidgetNode* source = widget.node(wire.from.node);
    const WidgetNode* target = widget.node(wire.to.node);
    if (!source || !target || source == target)
        return std::nullopt;
    const auto output = source->kind.output(wire.from.socket);
    const auto input = target->kind.input(wire.to.socket);
    if (!output || !input)
        return std::nullopt;
    return SocketPair{*output, *input};
}

// Looks one way only: `any` takes every type, and other types take those that connectsTo lists for
// them.
bool accepts(WidgetSocketType type, WidgetSocketType other)
{
    return type == WidgetSocketType::any || std::ranges::count(connectsTo(type), other) > 0;
}

} // namespace

bool Widget::compatible(WidgetSocketType a, WidgetSocketType b)
{
    // Trying both directions makes the order of the arguments irrelevant.
    return accepts(a, b) || accepts(b, a);
}

// The pointer leads into `nodes`, so it holds only until that vector changes.
const WidgetNode* Widget::node(QUuid nodeID) const
{
    const auto found = std::ranges::find(nodes, nodeID, &WidgetNode::id);
    return found == nodes.end() ? nullptr : &*found;
}

std::vector<WidgetNode> Widget::menuItemNodes() const
{
    std::vector<WidgetNode> result;
    std::ranges::copy_if(nodes, std::back_inserter(result),
                         [](const WidgetNode& node) { return node.kind.type() == WidgetNodeType::menuItem; });
    return result;
}

std::vector<WidgetPort> Widget::targets(const WidgetPort& output) const
{
    std::vector<WidgetPort> result;
    for (const WidgetLink& wire : links) {
        if (wire.from == output)
            result.push_back(wire.to);
    }
    return result;
}

bool Widget::canLink(const WidgetLink& wire) const
{
    const auto sockets = socketsOf(wire, *this);
    return sockets && compatible(sockets->output.type, sockets->input.type)
           && std::ranges::find(links, wire) == links.end();
}

bool Widget::link(const WidgetLink& wire)
{
    if (!canLink(wire))
        return false;
    links.push_back(wire);
    return true;
}

void Widget::unlink(const WidgetLink& wire)
{
    // A copy, because `wire` may be one of the links that move.
    std::erase(links, WidgetLink(wire));
}

void Widget::removeNode(QUuid nodeID)
{
    std::erase_if(nodes, [&](const WidgetNode& node) { return node.id == nodeID; });
    pruneLinks();
}

// `change` must not add or remove nodes of this widget, as that could invalidate the reference it
// was given.
void Widget::updateNode(QUuid nodeID, const std::function<void(WidgetNode&)>& change)
{
    const auto found = std::ranges::find(nodes, nodeID, &WidgetNode::id);
    if (found == nodes.end())
        return;
    change(*found);
    // New settings can take sockets away: a graph cut from three lines to two loses its third
    // input, and the links to it must go.
    pruneLinks();
}

void Widget::pruneLinks()
{
    QSet<WidgetLink> seen;
    // Moves the old links out and refills the emptied list, which keeps their order and the first
    // of any repeats.
    for (WidgetLink& wire : std::exchange(links, {})) {
        if (!socketsOf(wire, *this) || seen.contains(wire))
            continue;
        // Must come before the move, which may leave `wire` empty.
        seen.insert(wire);
        links.push_back(std::move(wire));
    }
}

void WidgetNode::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.defaulted("x", x);
    fields.defaulted("y", y);
    fields.defaulted("title", title);
    fields.defaulted("note", note);
    fields.required("kind", kind);
}

void Widget::describe(Json::Fields& fields)
{
    fields.required("id", id);
    fields.defaulted("title", title);
    fields.defaulted("summary", summary);
    fields.defaulted("isActive", isActive);
    fields.lossy("nodes", nodes);
    fields.lossy("links", links);
    fields.defaulted("seal", seal);
    // Pruning waits until both lists are read, since links are checked against the nodes. Writing
    // leaves the widget unchanged.
    if (fields.isReading())
        pruneLinks();
}

} // namespace Pellmora
