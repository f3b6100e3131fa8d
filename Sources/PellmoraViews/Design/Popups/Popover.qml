// A bubble that points at the item that holds it. A click outside it and Escape dismiss it.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

LazyPopup {
    id: popover

    // The side of the item to appear on, if there is room.
    property int edge: Qt.BottomEdge

    readonly property real gap: 11
    readonly property rect anchorFrame: visible && windowArea ? parent.mapToItem(windowArea, 0, 0, parent.width, parent.height)
                                                        : Qt.rect(0, 0, 0, 0)
    // 0 where no side has room, and the popover covers its item.
    readonly property int side: [edge, opposite(edge), Qt.BottomEdge, Qt.TopEdge, Qt.RightEdge, Qt.LeftEdge].find(fits) ?? 0

    function opposite(side) {
        return side === Qt.TopEdge ? Qt.BottomEdge : side === Qt.BottomEdge ? Qt.TopEdge
             : side === Qt.LeftEdge ? Qt.RightEdge : side === Qt.RightEdge ? Qt.LeftEdge : 0
    }

    function fits(side) {
        const needed = gap + margins
        switch (windowArea ? side : 0) {
        case Qt.TopEdge: return anchorFrame.top >= height + needed
        case Qt.BottomEdge: return windowArea.height - anchorFrame.bottom >= height + needed
        case Qt.LeftEdge: return anchorFrame.left >= width + needed
        case Qt.RightEdge: return windowArea.width - anchorFrame.right >= width + needed
        default: return false
        }
    }

    x: side === Qt.LeftEdge ? -width - gap
     : side === Qt.RightEdge ? anchorFrame.width + gap : Math.round((anchorFrame.width - width) / 2)
    y: side === Qt.TopEdge ? -height - gap
     : side === Qt.BottomEdge ? anchorFrame.height + gap : Math.round((anchorFrame.height - height) / 2)
    padding: 12
    dim: false
    closePolicy: T.Popup.CloseOnPressOutside
    onAboutToHide: if (wanted) dismissed()
    onKeyPressed: event => {
        event.accepted = event.key === Qt.Key_Escape
        if (event.accepted)
            dismiss()
    }

    background: Item {
        Shadow {
            radius: bubble.radius
            blur: 20
        }
        Bubble {
            id: bubble

            anchors.fill: parent
            anchors.topMargin: arrowEdge === Qt.TopEdge ? -arrowLength : 0
            anchors.bottomMargin: arrowEdge === Qt.BottomEdge ? -arrowLength : 0
            anchors.leftMargin: arrowEdge === Qt.LeftEdge ? -arrowLength : 0
            anchors.rightMargin: arrowEdge === Qt.RightEdge ? -arrowLength : 0
            radius: Theme.cardRadius
            color: Theme.raised
            borderColor: Theme.border
            arrowEdge: popover.opposite(popover.side)
            arrowOffset: popover.side & (Qt.TopEdge | Qt.BottomEdge) ? popover.anchorFrame.width / 2 - popover.x
                                                                     : popover.anchorFrame.height / 2 - popover.y
        }
    }
}
