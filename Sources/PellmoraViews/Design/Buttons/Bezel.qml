// The raised ground of a button or a picker.
import QtQuick
import Pellmora.Views

Rectangle {
    property bool pressed
    // Fills it with `tint`.
    property bool prominent
    property color tint: Theme.accent
    property color ground: prominent ? tint : Theme.control

    radius: Theme.controlRadius
    color: pressed ? Qt.tint(ground, prominent ? "#26000000" : Theme.ink(0.1)) : ground
    border.width: prominent || Theme.dark ? 0 : 1
    border.color: Theme.ink(0.12)

    Shadow {
        blur: 2
        offset: 1
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.2 : 0.07)
    }
}
