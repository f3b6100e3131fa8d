// The saved entries of one section. A click selects one, and a drag gives it another place.
import QtQuick
import Pellmora
import Pellmora.Views

TileStrip {
    id: strip

    required property Presenter board
    required property var section

    objectName: `layout.board.${section.id}`
    colors: board.state.colors
    tiles: section.tiles
    label: section.summary
    emptyText: tiles.length === 0 ? L10n.tr("拖动项目到这里") : ""
    zone.drop: (payload, point) => board.accept(payload, section.id, rowX(point))

    Repeater {
        model: KeyedListModel { rows: strip.tiles }

        PlainButton {
            id: tile

            required property var row

            objectName: `tile.${row.id}`
            x: row.x
            z: row.badge ? 1 : 0
            width: row.width
            height: strip.track.height
            radius: 9
            label: row.label
            tip: strip.carrier.visible ? "" : row.title
            selected: row.selected
            enabled: strip.board.state.editable
            onClicked: strip.board.select(row.id)
            onVisualFocusChanged: if (visualFocus) strip.reveal(tile)
            Accessible.description: row.detail

            Behavior on x { Spring { response: 0.25 } }

            background: Rectangle {
                visible: tile.selected
                radius: tile.radius
                color: Qt.alpha("white", 0.16)
                border.width: 2
                border.color: Theme.accent
            }

            StripItemFace {
                tile: tile.row
                ink: strip.colors.ink
                opacity: strip.carrier.carried === tile.row.payload ? 0.25 : 1
            }
            Rectangle {
                x: tile.width - width + 4
                y: -4
                width: badge.width + 10
                height: badge.height + 2
                visible: badge.text !== ""
                radius: height / 2
                color: Theme.orange

                Label {
                    id: badge

                    anchors.centerIn: parent
                    text: tile.row.badge
                    font: Theme.font(10, Font.DemiBold)
                    color: "black"
                    Accessible.ignored: true
                }
            }
            StripDragSource {
                carrier: strip.carrier
                payload: tile.row.payload
                look: tile.row
                ink: strip.colors.ink
                ground: strip.colors.ground
                home: strip.zone
                onTapped: tile.clicked()
            }
        }
    }
}
