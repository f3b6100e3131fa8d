// A word or two on a tinted ground, beside a name.
import QtQuick
import Pellmora.Views

Rectangle {
    id: badge

    property alias text: word.text
    property color tint: Theme.accent

    implicitWidth: Math.ceil(word.implicitWidth) + 12
    implicitHeight: Math.ceil(word.implicitHeight) + 4
    radius: 4
    color: Qt.alpha(tint, Theme.dark ? 0.16 : 0.1)

    Label {
        id: word

        anchors.centerIn: parent
        font: Theme.subheadline
        color: badge.tint
    }
}
