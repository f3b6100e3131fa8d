// A link on the canvas, which a click selects.
import QtQuick
import Pellmora
import Pellmora.Views

WidgetLinkShape {
    id: link

    required property var row
    property bool selected

    signal pressed()
    signal deleted()

    objectName: `widget.link.${row.id}`
    color: selected ? Theme.accent : Theme.named(row.tint)
    lineWidth: selected || hover.hovered ? 3 : 2
    Accessible.role: Accessible.Graphic
    Accessible.name: L10n.tr("连线")
    Accessible.selected: selected
    Accessible.onPressAction: pressed()

    HoverHandler { id: hover }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            const point = Qt.point(mouse.x, mouse.y)
            mouse.accepted = link.contains(point)
            if (mouse.accepted)
                mouse.button === Qt.LeftButton ? link.pressed() : menu.open(point)
        }
    }

    ContextMenu {
        id: menu

        name: "widget.link"
        acceptedButtons: Qt.NoButton
        entries: [{value: "delete", title: L10n.tr("删除连线")}]
        onChosen: link.deleted()
    }
}
