// Scrolls a flickable with the wheel. Ours are not `interactive`, since a drag belongs to what is dragged.
import QtQuick
import Pellmora.Views

WheelHandler {
    required property Flickable view
    readonly property real pointsPerNotch: 64

    function scrollBy(distance) {
        const top = view.originY - view.topMargin
        const bottom = view.originY + view.contentHeight + view.bottomMargin - view.height
        view.contentY = Math.round(Math.max(top, Math.min(bottom, view.contentY + distance)))
    }

    // With nothing to scroll, the wheel goes on to an outer view.
    enabled: view.contentHeight + view.topMargin + view.bottomMargin > view.height
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => scrollBy(-event.angleDelta.y / 120 * pointsPerNotch)
}
