// What a list shows while it has nothing to show. Its children, such as a button, go underneath.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: empty

    default property alias actions: actions.data
    property string symbol
    property string title
    property string message

    implicitWidth: 280
    implicitHeight: column.implicitHeight + 48
    Layout.fillWidth: true

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: Math.min(empty.width - 32, 380)
        spacing: 6

        SymbolIcon {
            name: empty.symbol
            size: 36
            color: Theme.tertiary
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 6
        }
        Label {
            visible: text !== ""
            text: empty.title
            font: Theme.font(15, Font.DemiBold)
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            visible: text !== ""
            text: empty.message
            font: Theme.callout
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        RowLayout {
            id: actions

            visible: children.length > 0
            spacing: 8
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.topMargin: 8
        }
    }
}
