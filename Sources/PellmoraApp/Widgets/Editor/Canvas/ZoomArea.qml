// Scrolls its children both ways, and zooms out from them with a pinch or with Ctrl and the wheel.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

Item {
    id: area

    default property alias content: sheet.data
    // At full size.
    property size contentSize
    property real zoom: 1
    readonly property real smallestZoom: 0.5
    readonly property real zoomPerNotch: 1.12
    readonly property real pointsPerNotch: 64

    signal backgroundPressed()

    function scrollTo(x, y) {
        view.contentX = Math.round(Math.max(0, Math.min(view.contentWidth - width, x)))
        view.contentY = Math.round(Math.max(0, Math.min(view.contentHeight - height, y)))
    }

    function scrollBy(x, y) {
        scrollTo(view.contentX + x, view.contentY + y)
    }

    // What lies under `pivot` stays there.
    function zoomTo(wanted, pivot) {
        const held = mapToItem(sheet, pivot)
        zoom = Math.max(smallestZoom, Math.min(1, wanted))
        scrollTo(held.x * zoom - pivot.x, held.y * zoom - pivot.y)
    }

    function reveal(item) {
        const clearance = 16
        const frame = item.mapToItem(area, 0, 0, item.width, item.height)
        const excess = (start, end, room) => Math.min(0, start - clearance) || Math.max(0, end + clearance - room)
        scrollBy(excess(frame.left, frame.right, width), excess(frame.top, frame.bottom, height))
    }

    onWidthChanged: Qt.callLater(scrollBy, 0, 0)
    onHeightChanged: Qt.callLater(scrollBy, 0, 0)
    onContentSizeChanged: Qt.callLater(scrollBy, 0, 0)

    Flickable {
        id: view

        anchors.fill: parent
        contentWidth: Math.max(width, area.contentSize.width * area.zoom)
        contentHeight: Math.max(height, area.contentSize.height * area.zoom)
        interactive: false
        pixelAligned: true
        clip: true
        T.ScrollBar.horizontal: ScrollBar {}
        T.ScrollBar.vertical: ScrollBar {}

        MouseArea {
            anchors.fill: parent
            onPressed: area.backgroundPressed()
            onWheel: wheel => {
                const notches = Qt.point(wheel.angleDelta.x / 120, wheel.angleDelta.y / 120)
                if (wheel.modifiers & Qt.ControlModifier)
                    area.zoomTo(area.zoom * area.zoomPerNotch ** notches.y, mapToItem(area, wheel.x, wheel.y))
                else if (wheel.modifiers & Qt.ShiftModifier)
                    area.scrollBy(-(notches.x + notches.y) * area.pointsPerNotch, 0)
                else
                    area.scrollBy(-notches.x * area.pointsPerNotch, -notches.y * area.pointsPerNotch)
            }
        }

        Item {
            id: sheet

            scale: area.zoom
            transformOrigin: Item.TopLeft
        }
    }

    PinchHandler {
        property real zoomAtStart: 1

        target: null
        onActiveChanged: zoomAtStart = area.zoom
        onUpdated: if (active) area.zoomTo(zoomAtStart * activeScale, centroid.position)
    }
}
