// A thin bar over the content, which widens under the pointer.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.ScrollBar {
    id: bar

    implicitWidth: 12
    implicitHeight: 12
    padding: hovered || pressed ? 2 : 3
    minimumSize: Math.min(0.5, 28 / Math.max(width, height))
    visible: size > 0 && size < 0.999
    hoverEnabled: true

    contentItem: Rectangle {
        radius: Math.min(width, height) / 2
        color: Theme.ink(bar.pressed ? 0.5 : bar.hovered ? 0.4 : 0.22)
    }
}
