// Holds a settings page the way the settings window does.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PageScrollArea {
    id: stage

    required property url url
    required property var properties

    objectName: "stage"

    Loader {
        Layout.fillWidth: true
        Component.onCompleted: setSource(stage.url, stage.properties)
    }
}
