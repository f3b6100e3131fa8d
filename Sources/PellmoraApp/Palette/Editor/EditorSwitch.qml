// A switch with a sentence beside it.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: line

    property string name
    property string controlLabel
    property bool on

    signal requested(bool on)

    spacing: 12

    Label {
        text: line.controlLabel
        font: Theme.callout
        Layout.fillWidth: true
        Accessible.ignored: true
    }
    SettingsSwitch {
        objectName: line.name
        on: line.on
        onRequested: on => line.requested(on)
    }
}
