// What a piece of the preset editor looks like: a running item's glyph, an absent item's name, or the dashed marker.
import QtQuick
import QtQuick.Shapes
import Pellmora
import Pellmora.Views

Loader {
    id: face

    property var piece

    sourceComponent: !piece ? null : piece.isMarker ? marker : piece.glyph ? running : absent

    Component {
        id: running

        ItemGlyph { glyph: face.piece.glyph }
    }
    Component {
        id: absent

        Rectangle {
            implicitWidth: name.width + 16
            implicitHeight: 22
            radius: 5
            color: Theme.ink(0.09)

            Label {
                id: name

                anchors.centerIn: parent
                width: Math.min(Math.ceil(implicitWidth), 200)
                text: face.piece.name
                font: Theme.caption
                color: Theme.secondary
                lines: 1
                Accessible.ignored: true
            }
        }
    }
    Component {
        id: marker

        Shape {
            id: outline

            readonly property real corner: 5.5

            implicitWidth: Math.ceil(words.width) + 20
            implicitHeight: 24
            antialiasing: true

            ShapePath {
                strokeColor: Theme.ink(0.36)
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 2]
                capStyle: ShapePath.FlatCap
                fillColor: "transparent"

                PathSvg {
                    readonly property real r: outline.corner
                    readonly property real w: outline.width - 1 - 2 * r
                    readonly property real h: outline.height - 1 - 2 * r

                    path: `M ${r + 0.5} 0.5 h ${w} q ${r} 0 ${r} ${r} v ${h} q 0 ${r} ${-r} ${r}
                           h ${-w} q ${-r} 0 ${-r} ${-r} v ${-h} q 0 ${-r} ${r} ${-r}`
                }
            }
            Row {
                id: words

                anchors.centerIn: parent
                spacing: 6

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "ellipsis"
                    size: 12
                }
                Label {
                    text: face.piece.name
                    font: Theme.caption
                    Accessible.ignored: true
                }
                Label {
                    visible: text !== ""
                    text: face.piece.detail
                    font: Theme.caption
                    color: Theme.secondary
                    Accessible.ignored: true
                }
            }
        }
    }
}
