// Rings its parent. Make it visible while that has the keyboard.
import QtQuick
import Pellmora.Views

Rectangle {
    property real innerRadius: parent.radius ?? Theme.controlRadius

    anchors.fill: parent
    anchors.margins: -3
    radius: innerRadius + 3
    color: "transparent"
    border.width: 3
    border.color: Qt.alpha(Theme.accent, 0.5)
}
