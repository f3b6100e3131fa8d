// An earlier layout in the list: when it was replaced, and how far it is from the present one.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: entry

    required property var row
    required property int index

    objectName: `layout.history.snapshot.${index}`
    label: L10n.format("%@，%@", row.date, row.comparison)
    selected: row.selected
    horizontalPadding: 10
    verticalPadding: 6
    radius: 8
    Layout.fillWidth: true

    background: Rectangle {
        radius: entry.radius
        color: entry.selected ? Theme.accent : entry.hovered ? Theme.hover : "transparent"
    }
    contentItem: ColumnLayout {
        spacing: 1

        Label {
            text: entry.row.date
            font: Theme.font(13, Font.Medium)
            color: entry.selected ? "white" : Theme.primary
            Accessible.ignored: true
        }
        Label {
            text: entry.row.comparison
            font: Theme.caption
            color: entry.selected ? Qt.alpha("white", 0.85) : Theme.secondary
            lines: 1
            Layout.fillWidth: true
            Accessible.ignored: true
        }
    }
}
