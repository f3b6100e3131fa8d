// The ground of a text field or area.
import QtQuick
import Pellmora.Views

Rectangle {
    property bool focused

    radius: Theme.controlRadius
    color: Theme.field

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: "transparent"
        border.color: Theme.border
    }
    FocusRing {
        anchors.margins: -2
        innerRadius: parent.radius - 1
        visible: parent.focused
    }
}
