// A check box whose label is a menu bar item.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

CheckBox {
    id: root

    required property var row

    objectName: `itemPicker.${row.id}`
    implicitHeight: face.implicitHeight
    label: row.title
    on: row.isTicked
    Layout.fillWidth: true
    Accessible.description: row.detail

    RowLayout {
        id: face

        x: 26
        width: root.width - x
        spacing: 10

        ItemGlyph {
            glyph: root.row.glyph
            Layout.minimumWidth: Math.max(28, implicitWidth)
        }
        ColumnLayout {
            spacing: 1

            Label {
                text: root.row.title
                lines: 1
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            Note {
                text: root.row.detail
                lines: 1
                Accessible.ignored: true
            }
        }
    }
}
