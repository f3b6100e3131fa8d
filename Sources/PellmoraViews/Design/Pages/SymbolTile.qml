// A white symbol on a coloured, rounded square.
import QtQuick
import Pellmora.Views

GradientFill {
    id: tile

    property string symbol
    property color tint: Theme.accent
    property int side: 22
    property int pointSize: 2 * Math.round(side * 0.27)

    implicitWidth: side
    implicitHeight: side
    radius: Math.round(side * 0.25)
    colors: [Qt.tint(tint, "#38ffffff"), tint]

    SymbolIcon {
        anchors.centerIn: parent
        name: tile.symbol
        size: tile.pointSize
        color: "white"
    }
}
