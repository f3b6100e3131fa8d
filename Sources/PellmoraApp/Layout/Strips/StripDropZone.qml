// Makes the item that holds it a place where a `StripCarrier` can drop.
import QtQuick
import Pellmora

Item {
    id: zone

    required property Item carrier
    // (payload, point) => whether it could be dropped there.
    property var consider: () => true
    // (payload, point) => whether the drop is taken.
    property var drop: () => false
    // (payload, item) => the middle of the payload's tile in the item's coordinates, or null if it has none here.
    property var placeOf: () => null
    property bool isTargeted

    signal exited()
    // A drag that began in this zone is over.
    signal released()

    function hover(point) {
        isTargeted = consider(carrier.carried, point)
    }

    function leave() {
        isTargeted = false
        exited()
    }

    anchors.fill: parent
    Component.onCompleted: carrier.zones.push(zone)
}
