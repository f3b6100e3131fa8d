// A strip for each section of the menu bar, the palette below them, and the piece that is dragged between these.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter editor
    // The id of the piece that is dragged.
    readonly property string dragged: ghost.visible ? ghost.piece.id : ""

    // Asks the piece with this id to take the keyboard.
    signal focusWanted(string id)

    function lift(piece, grip) {
        ghost.piece = piece
        ghost.Drag.hotSpot = grip
        ghost.visible = true
    }

    function carry(scenePoint) {
        const point = ghost.parent.mapFromItem(null, scenePoint)
        ghost.x = Math.round(point.x - ghost.Drag.hotSpot.x)
        ghost.y = Math.round(point.y - ghost.Drag.hotSpot.y)
    }

    function release() {
        ghost.Drag.start()
        ghost.Drag.drop()
        ghost.visible = false
    }

    function abandon() {
        ghost.visible = false
    }

    function take(drop, zone, before = "") {
        if (editor.drop(drop.source === ghost ? ghost.piece.id : drop.text, zone, before))
            drop.accept()
    }

    // The piece is built anew in its new zone, and the keyboard follows it there.
    function move(id, zone) {
        editor.drop(id, zone)
        Qt.callLater(focusWanted, id)
    }

    spacing: 12

    Repeater {
        model: KeyedListModel { rows: root.editor.state.regions }

        ColumnLayout {
            id: section

            required property var row

            spacing: 6

            RowLayout {
                Label {
                    text: section.row.title
                    font: Theme.headline
                    Layout.fillWidth: true
                }
                PushButton {
                    objectName: `presetEditor.addNormal.${section.row.id}`
                    small: true
                    title: L10n.tr("加入平时在这里的项目")
                    tip: L10n.tr("把保存的布局里本来在这一栏、预设还没放的项目加进来")
                    onClicked: root.editor.addItemsNormallyIn(section.row.id)
                }
            }
            PresetStrip {
                board: root
                region: section.row
            }
        }
    }
    ColumnLayout {
        spacing: 6

        Label {
            text: L10n.tr("项目调色板：拖到上面三栏，拖回这里即移出预设")
            font: Theme.callout
            color: Theme.secondary
            Layout.fillWidth: true
        }
        Rectangle {
            objectName: "presetEditor.zone.palette"
            implicitHeight: 112
            radius: 10
            color: Theme.card
            Layout.fillWidth: true

            DropArea {
                anchors.fill: parent
                onDropped: drop => root.take(drop, "palette")
            }
            ScrollArea {
                anchors.fill: parent
                padding: 10

                WrappingLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Repeater {
                        model: KeyedListModel { rows: root.editor.state.palette }

                        PresetPiece { board: root }
                    }
                }
            }
        }
    }

    // Outside the layout, and above the sheet, where nothing clips it.
    property PresetPieceFace ghost: PresetPieceFace {
        parent: root.T.Overlay.overlay ?? root
        z: 100
        visible: false
        scale: 1.1
        opacity: 0.9
    }
}
