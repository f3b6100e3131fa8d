// A title at the left and its children, the controls, at the right. They take the title as their accessible name.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: row

    property string title
    readonly property string controlLabel: title

    spacing: 6

    Label {
        text: row.title
        opacity: enabled ? 1 : Theme.disabledOpacity
        Layout.fillWidth: true
        Layout.rightMargin: 12
    }
}
