// The dot of a socket on the edge of its card, with its label inside the card.
import QtQuick
import Pellmora.Views

Item {
    id: socket

    required property var row
    required property int index
    property bool isOutput
    // How far from the edge the label may reach.
    property real room
    // While it would not take the link that is being dragged.
    property bool dimmed
    readonly property real inset: 12

    x: (isOutput ? parent?.width ?? 0 : 0) - width / 2
    width: 20
    Accessible.role: Accessible.Graphic

    Tip {
        id: tip

        text: socket.row.kind
    }

    Rectangle {
        anchors.centerIn: parent
        width: tip.hovered && !socket.dimmed ? 16 : 12
        height: width
        radius: width / 2
        color: Qt.tint(border.color, Qt.alpha(Theme.named(socket.row.tint), socket.dimmed ? 0.25 : 1))
        border.width: 2
        border.color: socket.parent?.color ?? Theme.window
    }

    Label {
        x: socket.width / 2 + (socket.isOutput ? -socket.inset - width : socket.inset)
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, socket.room - socket.inset - 2)
        text: socket.row.label
        font: Theme.caption
        color: socket.dimmed ? Theme.tertiary : Theme.primary
        lines: 1
        Accessible.ignored: true
    }
}
