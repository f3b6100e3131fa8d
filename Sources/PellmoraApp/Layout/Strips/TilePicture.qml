// The picture of a tile, on whole points in the middle of the item that holds it.
import QtQuick
import Pellmora.Views

Picture {
    required property var tile

    x: Math.round((parent.width - width) / 2)
    y: Math.round((parent.height - height) / 2)
    width: tile.pictureSize.width
    height: tile.pictureSize.height
    image: tile.picture
}
