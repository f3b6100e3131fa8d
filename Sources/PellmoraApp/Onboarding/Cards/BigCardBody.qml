// The top of a large card: a symbol on a tile, a title, a subtitle and a list.
import QtQuick
import Pellmora.Views

Column {
    id: body

    property string symbol
    // Without one, the tile is faint and the symbol has the accent colour.
    property color tint: "transparent"
    property string title
    property string subtitle
    property var bullets: []
    readonly property bool isTinted: tint.a > 0
    // The card is short of room, and does without the tile.
    property bool compact
    // What the body needs besides the tile, which is what decides whether that fits.
    readonly property real textHeight: texts.implicitHeight
    readonly property real tileHeight: 60 + spacing

    spacing: 6

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !body.compact
        width: 60
        height: 60
        radius: 14
        color: body.isTinted ? body.tint : Theme.ink(0.05)

        SymbolIcon {
            anchors.centerIn: parent
            name: body.symbol
            size: 30
            bold: body.isTinted
            color: body.isTinted ? "white" : Theme.accent
        }
    }
    Column {
        id: texts

        width: body.width
        spacing: body.spacing

        Label {
            width: body.width
            topPadding: 4
            text: body.title
            font: Theme.title
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            width: body.width
            bottomPadding: 10
            text: body.subtitle
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
        }
        Repeater {
            model: body.bullets

            Label {
                required property string modelData

                width: body.width
                leftPadding: 11
                text: modelData
                font: Theme.callout
                color: Theme.secondary

                Label {
                    text: "·"
                    font: Theme.font(14, Font.Bold)
                    color: Theme.tertiary
                    anchors.baseline: parent.baseline
                    Accessible.ignored: true
                }
            }
        }
    }
}
