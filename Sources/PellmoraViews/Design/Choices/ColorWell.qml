// Shows a colour, and opens a picker for another.
import QtQuick
import Pellmora.Views

PlainButton {
    id: well

    property color value
    property bool supportsOpacity: true

    signal requested(color value)

    implicitWidth: 44
    implicitHeight: Theme.controlHeight
    padding: 4
    label: parent?.controlLabel || L10n.tr("颜色")
    onClicked: popover.open()
    Accessible.role: Accessible.ColorChooser
    Accessible.description: String(value)

    background: Bezel { pressed: well.down || popover.visible }
    contentItem: GradientFill {
        // From white to black, so that one can tell how much shows through.
        radius: 3
        horizontal: true
        colors: ["white", "#404040"]

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: well.value
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.color: Theme.border
        }
    }

    Popover {
        id: popover

        ColorPicker {
            value: well.value
            supportsOpacity: well.supportsOpacity
            onRequested: value => well.requested(value)
        }
    }
}
