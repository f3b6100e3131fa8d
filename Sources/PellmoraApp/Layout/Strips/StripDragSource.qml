// Lets the item that holds it be dragged, or else clicked.
import QtQuick
import Pellmora

MouseArea {
    id: area

    required property Item carrier
    property string payload
    // The record and the colour of the `StripItemFace` that follows the pointer.
    property var look
    property color ink
    // The colour of the plate that it is carried on.
    property color ground: "transparent"
    // The width of the gap that a strip opens for it.
    property real slotWidth: width
    // The zone that it comes from.
    property Item home
    // Asked once the pointer has moved far enough, and again as it moves on: the last drop may still be under way.
    property var mayBegin: () => true

    property point pressedAt
    property bool hasMoved
    property bool hasBegun
    readonly property bool isCarried: carrier.source === area

    signal tapped()

    anchors.fill: parent
    hoverEnabled: true
    preventStealing: true
    cursorShape: isCarried ? Qt.ClosedHandCursor : Qt.ArrowCursor
    onPressed: mouse => {
        pressedAt = mapToItem(carrier.parent, mouse.x, mouse.y)
        hasMoved = false
        hasBegun = false
    }
    onPositionChanged: mouse => {
        if (!pressed)
            return
        const point = mapToItem(carrier.parent, mouse.x, mouse.y)
        hasMoved = hasMoved || Math.hypot(point.x - pressedAt.x, point.y - pressedAt.y) >= 4
        if (hasMoved && !hasBegun && mayBegin()) {
            hasBegun = true
            carrier.begin(area, pressedAt)
        }
        if (isCarried)
            carrier.moveTo(point)
    }
    onReleased: {
        if (isCarried)
            carrier.drop()
        else if (!hasMoved)
            tapped()
    }
    onCanceled: if (isCarried) carrier.cancel()
}
