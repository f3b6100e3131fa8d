// Carries what is dragged between the strips of one window: it draws it under the pointer, above everything else,
// tells the `StripDropZone` that it is over, and sets it down where it belongs in the end. Escape cancels.
import QtQuick
import Pellmora
import Pellmora.Views

Item {
    id: carrier

    // Any item of the window.
    required property Item owner
    // The payload of what is in the air, also while it is being set down. Its tile is not drawn meanwhile.
    property string carried
    property StripDragSource source
    property StripDropZone zone
    property var zones: []
    property Item formerFocus
    // From the pointer to the middle of the picture.
    property point grip
    property point pointer
    property real lift
    readonly property bool isDragging: source !== null

    function begin(from, pressedAt) {
        landing.complete()
        const middle = from.mapToItem(parent, from.width / 2, from.height / 2)
        grip = Qt.point(middle.x - pressedAt.x, middle.y - pressedAt.y)
        width = from.width
        height = from.height
        opacity = 1
        plate.color = from.ground
        face.tile = from.look
        face.ink = from.ink
        source = from
        carried = from.payload
        formerFocus = owner.Window.activeFocusItem
        forceActiveFocus()
        lifting.restart()
    }

    function moveTo(point) {
        pointer = point
        x = Math.round(point.x + grip.x - width / 2)
        y = Math.round(point.y + grip.y - height / 2)
        const next = zones.find(each => each.visible && each.contains(each.mapFromItem(parent, point))) ?? null
        if (next !== zone)
            zone?.leave()
        zone = next
        zone?.hover(zone.mapFromItem(parent, point))
    }

    function drop() {
        const isTaken = zone?.drop(carried, zone.mapFromItem(parent, pointer)) ?? false
        finish(isTaken ? zone : source.home, !isTaken)
    }

    function cancel() {
        finish(source.home, true)
    }

    function finish(destination, goesBack) {
        const from = source
        const origin = from.mapToItem(parent, from.width / 2, from.height / 2)
        source = null
        zone?.leave()
        zone = null
        formerFocus?.forceActiveFocus()
        from.home?.released()
        const place = destination ? destination.placeOf(carried, parent) : goesBack ? origin : null
        landing.place = place ? Qt.point(place.x - width / 2, place.y - height / 2) : Qt.point(x, y)
        landing.finalOpacity = place ? 1 : 0
        lifting.stop()
        landing.restart()
    }

    objectName: "strip.carrier"
    parent: owner.Window.contentItem
    z: 10
    visible: carried !== ""
    Keys.onEscapePressed: if (isDragging) cancel()

    Rectangle {
        id: plate

        anchors.centerIn: parent
        width: parent.width + 4
        height: 32
        visible: color.a > 0
        radius: 8
        border.color: Theme.border
        opacity: carrier.lift

        Shadow { blur: 12 }
    }
    StripItemFace {
        id: face

        tile: ({pictureSize: Qt.size(0, 0)})
    }
    Ease {
        id: lifting

        target: carrier
        property: "lift"
        to: 1
        seconds: 0.12
    }
    ParallelAnimation {
        id: landing

        property point place
        property real finalOpacity

        onStopped: if (!carrier.isDragging) carrier.carried = ""

        Spring { target: carrier; property: "x"; to: landing.place.x; response: 0.22; damping: 1 }
        Spring { target: carrier; property: "y"; to: landing.place.y; response: 0.22; damping: 1 }
        Ease { target: carrier; property: "lift"; to: 0 }
        Ease { target: carrier; property: "opacity"; to: landing.finalOpacity }
    }
}
