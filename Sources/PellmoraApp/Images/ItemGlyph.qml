// A running item as it looks in the menu bar, on the bar's own colour; a faint square until it has been captured.
// Whatever holds it gives it its accessible name.
import QtQuick
import Pellmora.Views

Rectangle {
    id: root

    // From `itemGlyph()`.
    property var glyph

    implicitWidth: Math.max(26, Math.ceil(picture.implicitWidth) + 8)
    implicitHeight: Math.max(22, Math.ceil(picture.implicitHeight))
    radius: 5
    color: picture.empty ? "transparent" : glyph?.backdrop ?? Theme.gray
    border.width: picture.empty ? 0 : 1
    border.color: Theme.ink(0.12)
    Accessible.ignored: true

    Picture {
        id: picture

        anchors.centerIn: parent
        image: root.glyph?.image
    }
    Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 4
        visible: picture.empty
        color: Theme.ink(0.2)
    }
}
