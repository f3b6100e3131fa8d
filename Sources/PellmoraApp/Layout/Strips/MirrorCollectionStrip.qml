// The view of a `MirrorCollection`: tiles that make way for what is dragged over them.
import QtQuick
import Pellmora
import Pellmora.Views

TileStrip {
    id: strip

    required property Presenter collection

    tiles: collection.state.tiles
    emptyText: collection.state.emptyText
    zone.consider: (payload, point) => collection.moveSlot(payload, rowX(point), carrier.source.slotWidth)
    zone.drop: payload => collection.acceptDrop(payload)
    zone.onExited: collection.closePlaceholder()
    zone.onReleased: collection.endDrag()

    Repeater {
        model: KeyedListModel { rows: strip.tiles }

        Item {
            id: tile

            required property var row

            function tap() {
                const corner = mapToGlobal(0, 0)
                strip.collection.tap(row.id, Qt.rect(corner.x, corner.y, width, height))
            }

            objectName: `tile.${row.id}`
            x: row.x
            width: row.width
            height: strip.track.height
            activeFocusOnTab: row.clickable
            onActiveFocusChanged: if (activeFocus) strip.reveal(tile)
            Keys.onSpacePressed: tap()
            Accessible.role: row.clickable ? Accessible.Button : Accessible.Graphic
            Accessible.name: row.label
            Accessible.description: row.hint
            Accessible.onPressAction: tap()

            Behavior on x { Spring { response: 0.25 } }

            TilePicture {
                tile: tile.row
                opacity: strip.carrier.carried === tile.row.payload ? 0 : tile.row.pinned ? 0.7 : 1
                scale: grip.containsMouse ? 1.05 : 1
                smooth: true

                Behavior on scale { Ease {} }
            }
            StripDragSource {
                id: grip

                // The gap between two tiles belongs to them.
                anchors.leftMargin: -5
                anchors.rightMargin: -5
                carrier: strip.carrier
                payload: tile.row.payload
                look: tile.row
                ground: strip.colors.ground
                slotWidth: tile.width
                home: strip.zone
                mayBegin: () => strip.collection.beginDrag(tile.row.id)
                onTapped: tile.tap()

                Tip { text: strip.carrier.visible ? "" : tile.row.tip }
            }
            FocusRing { visible: tile.activeFocus }
        }
    }
}
