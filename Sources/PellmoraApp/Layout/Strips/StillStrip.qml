// A strip whose tiles are only to be looked at.
import QtQuick
import Pellmora
import Pellmora.Views

MenuBarStrip {
    id: strip

    property var tiles: []

    rowWidth: -(tiles[0]?.x ?? 0)
    implicitHeight: 44

    Repeater {
        model: KeyedListModel { rows: strip.tiles }

        Item {
            id: tile

            required property var row

            x: row.x
            width: row.width
            height: strip.track.height
            Accessible.role: Accessible.Graphic
            Accessible.name: row.label

            TilePicture { tile: tile.row }
            Tip { text: tile.row.label }
        }
    }
}
