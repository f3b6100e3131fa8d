// How far something has come, from 0 to 1.
import QtQuick
import Pellmora.Views

Rectangle {
    id: bar

    property real value
    property color tint: Theme.accent
    property string label
    readonly property real minimumValue: 0
    readonly property real maximumValue: 1

    implicitWidth: 160
    implicitHeight: 6
    radius: height / 2
    color: Theme.track

    Accessible.role: Accessible.ProgressBar
    Accessible.name: label

    Rectangle {
        property real fraction: Math.max(0, Math.min(1, bar.value || 0))

        visible: fraction > 0
        width: Math.max(height, bar.width * fraction)
        height: bar.height
        radius: bar.radius
        color: bar.tint

        Behavior on fraction { Ease {} }
    }
}
