// The pieces that a preset puts into one section of the menu bar, in their order.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Rectangle {
    id: strip

    required property var board
    required property var region
    readonly property int inset: 10

    function scrollTo(x) {
        scroller.contentX = Math.round(Math.max(0, Math.min(scroller.contentWidth - scroller.width, x)))
    }

    function reveal(piece) {
        scrollTo(Math.min(piece.x - inset, Math.max(scroller.contentX, piece.x + piece.width + inset - width)))
    }

    objectName: `presetEditor.zone.${region.id}`
    implicitHeight: 44
    radius: 10
    color: Theme.card
    Layout.fillWidth: true
    Accessible.role: Accessible.Grouping
    Accessible.name: region.title

    DropArea {
        anchors.fill: parent
        onDropped: drop => strip.board.take(drop, strip.region.id, pieces.idAt(drop.x + scroller.contentX))
    }
    Label {
        x: strip.inset + 2
        anchors.verticalCenter: parent.verticalCenter
        visible: repeater.count === 0
        text: L10n.tr("拖动项目到这里")
        font: Theme.callout
        color: Theme.tertiary
    }
    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: pieces.width
        interactive: false
        clip: true
        onContentWidthChanged: strip.scrollTo(contentX)

        Row {
            id: pieces

            // The piece that something dropped at `x` goes in front of. The gap before a piece counts as the piece.
            function idAt(x) {
                return (childAt(x, height / 2) ?? childAt(x + leftPadding, height / 2))?.row.id ?? ""
            }

            height: strip.height
            leftPadding: strip.inset
            rightPadding: strip.inset
            spacing: 8

            Repeater {
                id: repeater

                model: KeyedListModel { rows: strip.region.pieces }

                PresetPiece {
                    y: Math.round((strip.height - height) / 2)
                    board: strip.board
                    onVisualFocusChanged: if (visualFocus) strip.reveal(this)
                    onXChanged: if (visualFocus) strip.reveal(this)
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        enabled: scroller.contentWidth > scroller.width
        onWheel: wheel => strip.scrollTo(scroller.contentX - (wheel.angleDelta.x || wheel.angleDelta.y) / 2)
    }
}
