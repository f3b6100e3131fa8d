// The graph of a widget: cards to move, and links to drag from their outputs.
import QtQuick
import Pellmora
import Pellmora.Views

FocusScope {
    id: root

    required property Presenter canvas
    required property Presenter panel
    readonly property Item focusedItem: Window.activeFocusItem

    function isInGraph(item) {
        return item !== null && (item === graph || isInGraph(item.parent))
    }

    function openSettings(nodeID, button) {
        const frame = button.mapToItem(root, 0, 0, button.width, button.height)
        settingsAnchor.frame = frame
        panel.open(nodeID)
    }

    function selectLink(linkID) {
        canvas.selectLink(linkID)
        area.forceActiveFocus()
    }

    objectName: "widget.canvas"
    onFocusedItemChanged: if (isInGraph(focusedItem) && focusedItem.visualFocus) area.reveal(focusedItem)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace
        if (event.accepted)
            canvas.deleteLink(canvas.state.selectedLink)
    }
    Accessible.role: Accessible.Canvas
    Accessible.name: L10n.tr("节点画布")

    Connections {
        target: root.canvas

        function onNodeAdded(nodeID) {
            const card = cards.itemAt(cards.model.indexOf(nodeID))
            if (card)
                area.reveal(card)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.dark ? Qt.darker(Theme.window, 1.3) : Theme.sidebar
    }

    ZoomArea {
        id: area

        objectName: "widget.canvas.area"
        anchors.fill: parent
        contentSize: root.canvas.state.size
        onBackgroundPressed: root.selectLink("")

        Item {
            id: graph

            // The card that is being dragged, and how far.
            property string movingNode
            property point translation
            // The link that is being dragged, and the inputs that would take it.
            property bool isLinking
            property var takingInputs: []
            property point linkStart
            property point linkEnd

            // Where a point of a node is drawn.
            function shifted(nodeID, point) {
                return nodeID === movingNode ? Qt.point(point.x + translation.x, point.y + translation.y) : point
            }

            Repeater {
                model: KeyedListModel { rows: root.canvas.state.links }

                WidgetLinkView {
                    from: graph.shifted(row.fromNode, row.from)
                    to: graph.shifted(row.toNode, row.to)
                    selected: row.id === root.canvas.state.selectedLink
                    onPressed: root.selectLink(row.id)
                    onDeleted: root.canvas.deleteLink(row.id)
                }
            }

            Repeater {
                id: cards

                model: KeyedListModel { rows: root.canvas.state.cards }

                WidgetNodeView {
                    canvas: root.canvas
                    surface: graph
                    onSettingsRequested: button => root.openSettings(row.id, button)
                }
            }

            WidgetLinkShape {
                objectName: "widget.pendingLink"
                z: 2
                visible: graph.isLinking
                from: graph.linkStart
                to: graph.linkEnd
                color: Theme.accent
                dashed: true
            }
        }
    }

    // Stands in for a card's settings button, so that the popover is placed alike at every zoom.
    Item {
        id: settingsAnchor

        property rect frame

        x: frame.x
        y: frame.y
        width: frame.width
        height: frame.height

        Popover {
            shown: root.panel.state.isOpen
            label: L10n.format("%@ 的设置", root.panel.state.shownTitle)
            padding: 1
            onDismissed: root.panel.close()

            WidgetNodeSettings { panel: root.panel }
        }
    }
}
