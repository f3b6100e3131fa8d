// A band that looks like a piece of the menu bar. Its children hang from the right end of its row, at negative x. A
// row that doesn't fit scrolls sideways, and keeps its distance from the right end when it grows or shrinks.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    id: band

    default property alias content: track.data
    // "ground" and "ink".
    required property var colors
    property real rowWidth
    // Kept free at the left end.
    property real leadingRoom
    property string label
    property string emptyText
    property string updatingText
    property bool isTargeted
    readonly property alias track: track

    readonly property real overflow: Math.max(0, rowWidth - viewport.room)
    property real scrolled

    function scrollBy(distance) {
        scrolled = Math.max(0, Math.min(overflow, scrolled + distance))
    }

    function reveal(tile) {
        scrollBy(Math.max(0, -tile.x - scrolled - viewport.room) || Math.min(0, -tile.x - tile.width - scrolled))
    }

    implicitHeight: 56
    radius: 10
    color: colors.ground
    border.width: isTargeted ? 2 : 1
    border.color: isTargeted ? Theme.accent : Qt.tint(colors.ground, Qt.alpha(colors.ink, 0.13))
    onOverflowChanged: scrollBy(0)
    Layout.fillWidth: true
    Accessible.role: Accessible.Grouping
    Accessible.name: label

    // What is mostly vertical is left to the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            wheel.accepted = Math.abs(wheel.angleDelta.x) >= Math.abs(wheel.angleDelta.y)
            if (wheel.accepted)
                band.scrollBy(wheel.angleDelta.x / 2)
        }
    }
    Item {
        id: viewport

        readonly property real inset: 12
        readonly property real room: width - 2 * inset

        anchors.fill: parent
        anchors.margins: 2
        anchors.leftMargin: 2 + band.leadingRoom
        clip: true

        Item {
            id: track

            x: viewport.width - viewport.inset + Math.round(band.scrolled)
            anchors.verticalCenter: parent.verticalCenter
            height: 40
        }
        Label {
            anchors.right: parent.right
            anchors.rightMargin: viewport.inset
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== "" && band.updatingText === ""
            text: band.emptyText
            font: Theme.callout
            color: Qt.alpha(band.colors.ink, 0.6)
        }
    }
    ScrollBar {
        x: band.radius
        y: band.height - height
        width: band.width - 2 * x
        orientation: Qt.Horizontal
        size: band.overflow > 0 ? viewport.room / band.rowWidth : 1
        position: band.overflow > 0 ? (band.overflow - band.scrolled) / band.rowWidth : 0
        onPositionChanged: if (pressed) band.scrollBy(band.overflow - position * band.rowWidth - band.scrolled)
    }
    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: band.updatingText === "" ? 0 : 1
        radius: band.radius
        color: Qt.alpha(Theme.raised, 0.85)
        border.color: Theme.border

        Behavior on opacity { Ease { seconds: 0.2 } }

        RowLayout {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Spinner { Accessible.ignored: true }
            Label {
                text: band.updatingText
                font: Theme.font(13, Font.Medium)
                color: Theme.secondary
            }
        }
    }
}
