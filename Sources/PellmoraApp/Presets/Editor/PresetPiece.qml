// An item's tile, or the marker for all other items. It moves by a drag or through its menu, which Space opens. The
// arrow keys go to its neighbours, and with Ctrl change places with them.
import QtQuick
import Pellmora
import Pellmora.Views

PlainButton {
    id: root

    required property var board
    required property var row

    function step(event, forward) {
        if (event.modifiers & Qt.ControlModifier)
            board.editor.shift(row.id, forward)
        else if (nextItemInFocusChain(forward).parent === parent)
            nextItemInFocusChain(forward).forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: `presetEditor.piece.${row.isMarker ? "others" : row.name}`
    radius: 5
    label: row.name
    tip: board.dragged ? "" : row.tip
    Accessible.description: row.place
    Accessible.onPressAction: menu.open()
    Keys.onLeftPressed: event => step(event, false)
    Keys.onRightPressed: event => step(event, true)
    Keys.onSpacePressed: menu.open()
    Keys.onMenuPressed: menu.open()

    contentItem: PresetPieceFace {
        piece: root.row
        opacity: root.board.dragged === root.row.id ? 0.3 : 1
    }

    MouseArea {
        property point grip

        anchors.fill: parent
        preventStealing: true
        cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => grip = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            if (!root.board.dragged && Math.hypot(mouse.x - grip.x, mouse.y - grip.y) >= 4)
                root.board.lift(root.row, grip)
            root.board.carry(mapToItem(null, mouse.x, mouse.y))
        }
        onReleased: if (root.board.dragged) root.board.release()
        onCanceled: root.board.abandon()
        Component.onDestruction: if (pressed) root.board.abandon()
    }
    ContextMenu {
        id: menu

        entries: root.row.moves
        onChosen: zone => root.board.move(root.row.id, zone)
    }
    Connections {
        target: root.board

        function onFocusWanted(id) {
            if (id === root.row.id)
                root.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
