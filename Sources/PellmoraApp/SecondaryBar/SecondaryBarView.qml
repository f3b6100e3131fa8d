// The pictures of the items that can't be seen in the menu bar, on the menu bar's own colour.
import QtQuick
import Pellmora.Views

PanelSurface {
    id: surface

    required property Presenter bar
    readonly property color ink: bar.state.ink

    implicitWidth: bar.state.size.width
    implicitHeight: bar.state.size.height
    radius: 10
    color: bar.state.background
    borderColor: Qt.alpha(ink, 0.16)
    Accessible.role: Accessible.ToolBar
    Accessible.name: L10n.tr("Pellmora 栏")

    Row {
        leftPadding: surface.bar.state.inset - surface.bar.state.spacing / 2

        Repeater {
            model: KeyedListModel { rows: surface.bar.state.items }

            // Each item takes half of the gap on either side, so that no click falls between two.
            MouseArea {
                id: cell

                required property var row

                objectName: `secondaryBar.${row.id}`
                width: row.width + surface.bar.state.spacing
                height: surface.height
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
                onClicked: mouse => surface.bar.select(row.id, mouse.button)

                Accessible.role: Accessible.Button
                Accessible.name: row.name
                Accessible.onPressAction: surface.bar.select(row.id, Qt.LeftButton)

                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    anchors.bottomMargin: 4
                    visible: cell.containsMouse
                    radius: Theme.controlRadius
                    color: Qt.alpha(surface.ink, cell.pressed ? 0.2 : 0.11)
                }
                Picture {
                    id: picture

                    objectName: `${cell.objectName}.picture`
                    anchors.centerIn: parent
                    width: cell.row.width
                    height: cell.row.height
                    image: cell.row.image
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: picture.empty
                    name: visible ? "app.dashed" : ""
                    size: 16
                    color: Qt.alpha(surface.ink, 0.6)
                }
                Tip { text: cell.row.name }
            }
        }
    }
    HoverHandler {
        parent: surface
        onHoveredChanged: surface.bar.setPointerInside(hovered)
    }
}
