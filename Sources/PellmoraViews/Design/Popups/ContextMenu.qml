// Opens a menu on a right click in the item that holds it, and on the menu key if that item forwards its keys here.
// See `ActionMenu` for the entries.
import QtQuick
import Pellmora.Views

MouseArea {
    id: area

    property string name: parent.objectName
    property var entries: []
    property bool isOpen

    signal aboutToOpen()
    signal chosen(var value)

    function open(point = Qt.point(width / 2, height / 2)) {
        aboutToOpen()
        if (entries.length === 0)
            return
        isOpen = true
        loader.active = true
        loader.item.openAt(entries, point)
    }

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onPressed: mouse => open(Qt.point(mouse.x, mouse.y))
    Keys.onMenuPressed: open()

    Loader {
        id: loader

        active: false
        sourceComponent: ActionMenu {
            parent: area
            name: area.name
            onChosen: value => area.chosen(value)
            // The choice may have removed the item that holds the menu, and with it the meaning of every id here.
            onClosed: Qt.callLater((owner, menu) => owner.isOpen = menu.visible, area, this)
        }
    }
}
