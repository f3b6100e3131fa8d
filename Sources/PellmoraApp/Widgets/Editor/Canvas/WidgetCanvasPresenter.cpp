/*
 * Turns the edited widget into records for the canvas view and turns finished gestures into edits.
 * Every change to the widget goes through EditedWidget, whose changed signal leads to
 * widgetChanged and from there to a new description. The selected link is the only state held
 * here, so selecting refreshes directly. Positions and drop targets come from
 * WidgetCanvasGeometry, which keeps the drawing and the edits in agreement.
 */
#include <PellmoraApp/Widgets/Editor/Canvas/WidgetCanvasPresenter.h>

#include <PellmoraApp/Widgets/Editor/Canvas/WidgetCanvasGeometry.h>
#include <PellmoraApp/Widgets/Editor/Canvas/WidgetLinkShape.h>
#include <PellmoraApp/Widgets/Editor/EditedWidget.h>
#include <PellmoraApp/Widgets/Editor/WidgetNodePresentation.h>
#include <PellmoraApp/Widgets/WidgetModel.h>
#include <PellmoraFoundation/Text.h>
#include <PellmoraViews/ViewTypes.h>

namespace Pellmora {
namespace {

namespace Geometry = WidgetCanvasGeometry;
namespace Presentation = WidgetNodePresentation;

QString portID(const WidgetPort& port)
{
    // Sockets and inputsTaking both use this form, so the view can match the ids of one with those
    // of the other.
    return Text::uuidString(port.node) + u'.' + port.socket;
}

QString linkIDOf(const WidgetLink& link)
{
    // The id is made of the two ends alone, so it stays the same from one description to the next
    // and link() can find the link again without a stored id.
    return portID(link.from) + u'>' + portID(link.to);
}

QVariantList describeSockets(const WidgetNode& node, const std::vector<WidgetSocket>& sockets)
{
    return viewRecords(sockets, [&](const WidgetSocket& socket) {
        return ViewRecord{{"id", portID({node.id, socket.name})},
                          {"name", socket.name},
                          {"label", Presentation::label(node.kind, socket)},
                          {"kind", Presentation::kindLabel(socket.type)},
                          {"tint", Presentation::tint(socket.type)}};
    });
}

} // namespace

WidgetCanvasPresenter::WidgetCanvasPresenter(EditedWidget& edited, const WidgetModel& widgets)
    : m_edited(edited)
    , m_widgets(widgets)
{
    // The type must be known to QML before the view that creates it is built.
    registerViewType<WidgetLinkShape>();
    follow(widgets);
    connect(&edited, &EditedWidget::changed, this, &WidgetCanvasPresenter::widgetChanged);
}

ViewRecord WidgetCanvasPresenter::describe() const
{
    // The card measures go to the view along with the records, because the link ends are computed
    // from the same numbers and would miss the sockets if the view used others.
    return {
        {"size", Geometry::canvasSize(widget())},
        {"cardWidth", Geometry::cardWidth},
        {"headerHeight", Geometry::headerHeight},
        {"rowHeight", Geometry::rowHeight},
        {"cards", viewRecords(widget().nodes, [this](const WidgetNode& node) { return describeCard(node); })},
        {"links", describeLinks()},
        {"selectedLink", m_selectedLink},
    };
}

ViewRecord WidgetCanvasPresenter::describeCard(const WidgetNode& node) const
{
    // The position and texts come from the node, but the problem comes from the widget model, and
    // is a default value for a node that has none.
    return {
        {"id", Text::uuidString(node.id)},
        {"x", node.x},
        {"y", node.y},
        {"title", Presentation::shownTitle(node)},
        {"note", Presentation::shownNote(node)},
        {"symbol", Presentation::symbol(node.kind)},
        {"tint", Presentation::tint(node.kind)},
        {"problem", m_widgets.problems().value(node.id)},
        {"inputs", describeSockets(node, node.kind.inputs())},
        {"outputs", describeSockets(node, node.kind.outputs())},
    };
}

QVariantList WidgetCanvasPresenter::describeLinks() const
{
    QVariantList records;
    for (const WidgetLink& link : widget().links) {
        const std::optional<QPointF> from = Geometry::outputAnchor(widget(), link.from);
        const std::optional<QPointF> to = Geometry::inputAnchor(widget(), link.to);
        // A link is left out when its node or socket does not exist at either end. This has to
        // come before the type is read below, which follows the node and the output without a
        // check of its own.
        if (!from || !to)
            continue;
        const WidgetSocketType type = widget().node(link.from.node)->kind.output(link.from.socket)->type;
        records.append(ViewRecord{{"id", linkIDOf(link)},
                                  {"fromNode", Text::uuidString(link.from.node)},
                                  {"toNode", Text::uuidString(link.to.node)},
                                  {"from", *from},
                                  {"to", *to},
                                  {"tint", Presentation::tint(type)}});
    }
    return records;
}

void WidgetCanvasPresenter::add(const WidgetNodeKind& kind)
{
    // The position depends on the number of nodes, so it is taken before the new one is added.
    const QPointF position = Geometry::newNodePosition(widget());
    const WidgetNode node{.id = QUuid::createUuid(), .x = position.x(), .y = position.y(), .kind = kind};
    m_edited.edit([&](Widget& widget) { widget.nodes.push_back(node); });
    // Sent after the edit, so that a receiver finds the node already in the widget.
    Q_EMIT nodeAdded(Text::uuidString(node.id));
}

void WidgetCanvasPresenter::endMove(QUuid nodeID, QPointF translation)
{
    // The translation is that of the whole gesture, added once to the stored position. A node at
    // (100, 100) moved by (-130, 20.4) lands at (0, 120).
    m_edited.editNode(nodeID, [&](WidgetNode& node) {
        const QPointF position = Geometry::movedPosition(node, translation);
        node.x = position.x();
        node.y = position.y();
    });
}

void WidgetCanvasPresenter::deleteNode(QUuid nodeID)
{
    // If the selected link disappears along with the node, widgetChanged drops the selection.
    m_edited.edit([&](Widget& widget) { widget.removeNode(nodeID); });
}

QStringList WidgetCanvasPresenter::inputsTaking(QUuid nodeID, const QString& output) const
{
    QStringList ids;
    for (const WidgetNode& node : widget().nodes) {
        for (const WidgetSocket& input : node.kind.inputs()) {
            // Every input of every node is put to canLink, those of the starting node included, so
            // the rules for links stay in Widget.
            if (const WidgetPort port{node.id, input.name}; widget().canLink({{nodeID, output}, port}))
                ids.append(portID(port));
        }
    }
    return ids;
}

QPointF WidgetCanvasPresenter::linkEnd(QUuid nodeID, const QString& output, QPointF point) const
{
    // This uses the same search as finishLink, so during a drag the link snaps to the very input
    // that it would join on release. With no input in reach, the point comes back unchanged.
    return Geometry::droppedLink(widget(), {nodeID, output}, point)
        .and_then([this](const WidgetLink& link) { return Geometry::inputAnchor(widget(), link.to); })
        .value_or(point);
}

void WidgetCanvasPresenter::finishLink(QUuid nodeID, const QString& output, QPointF point)
{
    // A drop that reaches no fitting input makes no edit at all.
    if (const std::optional<WidgetLink> link = Geometry::droppedLink(widget(), {nodeID, output}, point))
        m_edited.edit([&](Widget& widget) { widget.link(*link); });
}

void WidgetCanvasPresenter::disconnectInput(QUuid nodeID, const QString& input)
{
    const WidgetPort port{nodeID, input};
    // Removes every link that ends at this input, whatever output it comes from.
    m_edited.edit(
        [&](Widget& widget) { std::erase_if(widget.links, [&](const WidgetLink& link) { return link.to == port; }); });
}

void WidgetCanvasPresenter::selectLink(const QString& linkID)
{
    // The selection is no part of the widget, so no changed signal follows and the refresh has to
    // be asked for here.
    m_selectedLink = linkID;
    refresh();
}

void WidgetCanvasPresenter::deleteLink(const QString& linkID)
{
    // An id that matches no link does nothing, and leaves the selection as it was. Otherwise the
    // selection is cleared before the edit, so that the description which follows the change no
    // longer names it.
    if (const WidgetLink* doomed = link(linkID)) {
        m_selectedLink.clear();
        m_edited.edit([&](Widget& widget) { widget.unlink(*doomed); });
    }
}

const Widget& WidgetCanvasPresenter::widget() const
{
    return m_edited.widget();
}

const WidgetLink* WidgetCanvasPresenter::link(const QString& linkID) const
{
    // Compares the id with one built anew for each link. The pointer refers into the widget's own
    // list, so it is good only until the links change.
    const auto found = std::ranges::find(widget().links, linkID, linkIDOf);
    return found == widget().links.end() ? nullptr : &*found;
}

void WidgetCanvasPresenter::widgetChanged()
{
    // An edit may have removed the selected link. An empty selection matches none either, since
    // each link id contains a '>', and clearing it again changes nothing.
    if (!link(m_selectedLink))
        m_selectedLink.clear();
    refresh();
}

} // namespace Pellmora

#include "moc_WidgetCanvasPresenter.cpp"
