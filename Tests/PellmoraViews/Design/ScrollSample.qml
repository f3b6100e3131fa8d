// A scrolling column whose rows are laid out by layouts of their own, and come and go.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: sample

    property int rows: 3

    implicitWidth: 300
    implicitHeight: 200

    ScrollArea {
        objectName: "area"
        anchors.fill: parent
        padding: 4

        Repeater {
            model: sample.rows

            ColumnLayout {
                id: row

                required property int index

                Label { text: `Row ${row.index}` }
            }
        }
    }
}
