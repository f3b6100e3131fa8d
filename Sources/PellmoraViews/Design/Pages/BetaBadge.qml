// Marks a feature that is still being tried out.
import QtQuick
import Pellmora.Views

Rectangle {
    id: badge

    property bool large

    implicitWidth: Math.ceil(text.implicitWidth) + (large ? 14 : 10)
    implicitHeight: large ? 18 : 15
    radius: height / 2
    color: Qt.alpha(Theme.orange, 0.17)

    Label {
        id: text

        anchors.centerIn: parent
        text: "Beta"
        font: Theme.font(badge.large ? 11 : 9, Font.DemiBold)
        color: Theme.dark ? Theme.orange : Qt.darker(Theme.orange, 1.3)
    }
}
