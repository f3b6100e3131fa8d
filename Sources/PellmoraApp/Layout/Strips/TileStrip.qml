// A strip whose tiles can be dragged out, and that takes drops. A tile's record has its "payload", "x" and "width".
import QtQuick
import Pellmora

MenuBarStrip {
    id: strip

    required property StripCarrier carrier
    property var tiles: []
    readonly property alias zone: zone

    // A drag that rests near an end of an overfull strip scrolls it.
    readonly property real pointerX: zone.isTargeted ? mapFromItem(carrier.parent, carrier.pointer).x : width / 2
    readonly property int pull: pointerX < 32 && scrolled < overflow ? 1 : pointerX > width - 32 && scrolled > 0 ? -1 : 0

    function rowX(point) {
        return track.mapFromItem(zone, point).x
    }

    rowWidth: -(tiles[0]?.x ?? 0)
    isTargeted: zone.isTargeted

    StripDropZone {
        id: zone

        parent: strip
        carrier: strip.carrier
        // The heading above the strip is near enough.
        anchors.topMargin: -22
        anchors.bottomMargin: -8
        placeOf: (payload, item) => {
            const tile = strip.tiles.find(each => each.payload === payload)
            return tile ? strip.track.mapToItem(item, tile.x + tile.width / 2, strip.track.height / 2) : null
        }
    }
    Timer {
        interval: 16
        repeat: true
        running: strip.pull !== 0
        onTriggered: {
            strip.scrollBy(6 * strip.pull)
            strip.carrier.moveTo(strip.carrier.pointer)
        }
    }
}
