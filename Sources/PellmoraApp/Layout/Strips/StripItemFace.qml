// What a tile shows: a picture, a symbol or a name.
import QtQuick
import Pellmora
import Pellmora.Views

Item {
    id: face

    required property var tile
    property color ink

    anchors.fill: parent

    TilePicture { tile: face.tile }
    SymbolIcon {
        anchors.centerIn: parent
        visible: name !== ""
        name: face.tile.symbol ?? ""
        size: 20
        color: face.ink
    }
    Label {
        anchors.centerIn: parent
        width: parent.width - 16
        visible: text !== ""
        text: face.tile.text ?? ""
        font: Theme.font(12, Font.Medium)
        color: face.ink
        lines: 1
        horizontalAlignment: Text.AlignHCenter
        Accessible.ignored: true
    }
}
