// The ground of the assistant's cards. Those in one row share it equally.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    radius: 16
    color: Theme.dark ? Theme.raised : "white"
    border.color: Qt.tint(color, Theme.ink(0.05))
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1

    Shadow {
        blur: 16
        offset: 3
        color: Qt.rgba(0, 0, 0, Theme.dark ? 0.25 : 0.08)
    }
}
