// The frame of one condition: its title, a button that removes it, and its children.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

SettingsCard {
    id: card

    property string title

    signal removeRequested()

    padding: 16
    spacing: 12

    RowLayout {
        Label {
            text: card.title
            font: Theme.headline
            lines: 1
            Layout.fillWidth: true
        }
        IconButton {
            objectName: `${card.objectName}.remove`
            symbol: "xmark.circle"
            size: 15
            title: L10n.tr("移除这个条件")
            label: L10n.format("移除%@", card.title)
            onClicked: card.removeRequested()
            Layout.margins: -padding
        }
    }
}
