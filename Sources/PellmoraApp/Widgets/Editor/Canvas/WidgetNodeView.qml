// The card of a node: its header, its inputs down the left edge, its outputs down the right, and any problem.
import QtQuick
import Pellmora
import Pellmora.Views

Rectangle {
    id: card

    required property var row
    required property Presenter canvas
    // What the cards lie on. It holds the gesture that is under way.
    required property Item surface
    readonly property real rowHeight: canvas.state.rowHeight
    readonly property real rowsEnd: header.height + rowHeight * Math.max(row.inputs.length, row.outputs.length)
    readonly property point place: surface.shifted(row.id, Qt.point(row.x, row.y))
    readonly property bool isMoving: surface.movingNode === row.id

    signal settingsRequested(Item button)

    function startLink(output, start) {
        surface.takingInputs = canvas.inputsTaking(row.id, output)
        surface.linkStart = start
        surface.isLinking = true
    }

    objectName: `widget.node.${row.id}`
    x: place.x
    y: place.y
    z: isMoving ? 1 : 0
    width: canvas.state.cardWidth
    height: rowsEnd + (problem.visible ? problem.height : 0) + 4
    radius: 10
    color: Theme.dark ? Theme.raised : Theme.window
    border.color: Qt.tint(color, problem.visible ? Qt.alpha(Theme.red, 0.7) : Theme.ink(0.19))
    Accessible.role: Accessible.Grouping
    Accessible.name: row.title

    Shadow {
        blur: card.isMoving ? 14 : 4
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.4 : 0.12)
    }

    // Keeps clicks from the links beneath.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    WidgetNodeHeader {
        id: header

        name: card.objectName
        node: card.row
        surface: card.surface
        width: card.width
        height: card.canvas.state.headerHeight
        onMoved: translation => {
            card.surface.translation = translation
            card.surface.movingNode = card.row.id
        }
        onDropped: translation => card.canvas.endMove(card.row.id, translation)
        onMoveEnded: card.surface.movingNode = ""
        onSettingsRequested: button => card.settingsRequested(button)
        onDeleted: card.canvas.deleteNode(card.row.id)
    }

    Repeater {
        model: KeyedListModel { rows: card.row.inputs }

        WidgetSocketView {
            id: input

            objectName: `${card.objectName}.input.${row.name}`
            y: header.height + index * card.rowHeight
            height: card.rowHeight
            room: index < card.row.outputs.length ? card.width / 2 : card.width - 10
            dimmed: card.surface.isLinking && !card.surface.takingInputs.includes(row.id)
            Accessible.name: L10n.format("输入口：%@（%@）", row.label, row.kind)

            ContextMenu {
                name: "widget.input"
                entries: [{value: "disconnect", title: L10n.tr("断开连线")}]
                onChosen: card.canvas.disconnectInput(card.row.id, input.row.name)
            }
        }
    }

    Repeater {
        model: KeyedListModel { rows: card.row.outputs }

        WidgetSocketView {
            id: output

            objectName: `${card.objectName}.output.${row.name}`
            isOutput: true
            y: header.height + index * card.rowHeight
            height: card.rowHeight
            room: index < card.row.inputs.length ? card.width / 2 : card.width - 10
            Accessible.name: L10n.format("输出口：%@（%@）", row.label, row.kind)
            Accessible.description: L10n.tr("拖到另一个节点的输入口上连线")

            MouseArea {
                function follow(mouse) {
                    card.surface.linkEnd = card.canvas.linkEnd(card.row.id, output.row.name, mapToItem(card.surface, mouse.x, mouse.y))
                }

                anchors.fill: parent
                cursorShape: Qt.CrossCursor
                onPressed: mouse => {
                    follow(mouse)
                    card.startLink(output.row.name, mapToItem(card.surface, width / 2, height / 2))
                }
                onPositionChanged: mouse => follow(mouse)
                onReleased: mouse => card.canvas.finishLink(card.row.id, output.row.name, mapToItem(card.surface, mouse.x, mouse.y))
                onPressedChanged: if (!pressed) card.surface.isLinking = false
            }
        }
    }

    Label {
        id: problem

        objectName: `${card.objectName}.problem`
        y: card.rowsEnd
        width: card.width
        visible: text !== ""
        text: card.row.problem
        font: Theme.caption2
        color: Theme.red
        padding: 6
        leftPadding: 10
        rightPadding: 10
        Accessible.name: L10n.format("出错：%@", text)
    }
}
