// One node of the library.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: button

    required property var row

    objectName: `widget.library.${row.id}`
    label: L10n.format("添加节点：%@", row.title)
    tip: row.note
    padding: 3
    horizontalPadding: 6
    Layout.fillWidth: true

    background: Rectangle {
        radius: button.radius
        color: button.down ? Theme.track : button.hovered ? Theme.hover : "transparent"
    }

    contentItem: RowLayout {
        spacing: 8

        SymbolTile {
            symbol: button.row.symbol
            tint: Theme.named(button.row.tint)
            side: 24
            pointSize: 14
        }

        Label {
            text: button.row.title
            lines: 1
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
