// The entries of a menu node.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

NodeFields {
    id: fields

    title: L10n.tr("菜单项")

    ColumnLayout {
        spacing: 6
        Layout.margins: 12

        Repeater {
            model: KeyedListModel { rows: fields.settings.entries }

            MenuEntryRow { panel: fields.panel }
        }

        RowLayout {
            spacing: 8

            PushButton {
                objectName: "widget.settings.addEntry"
                title: L10n.tr("加一项")
                onClicked: fields.panel.addMenuEntry(false)
            }

            PushButton {
                objectName: "widget.settings.addSeparator"
                title: L10n.tr("加分隔线")
                onClicked: fields.panel.addMenuEntry(true)
            }
        }
    }
}
