// An entry or a separator of a menu node.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: entry

    required property Presenter panel
    required property var row
    required property int index

    objectName: `widget.settings.entry.${index}`
    spacing: 6

    TextField {
        objectName: `${entry.objectName}.title`
        visible: !entry.row.isSeparator
        value: entry.row.title
        placeholder: L10n.format("菜单项 %@", entry.index + 1)
        onEdited: text => entry.panel.renameMenuEntry(entry.row.id, text)
        Layout.fillWidth: true
    }

    Label {
        visible: entry.row.isSeparator
        text: L10n.tr("分隔线")
        color: Theme.secondary
        leftPadding: 7
    }

    Divider { visible: entry.row.isSeparator }

    IconButton {
        objectName: `${entry.objectName}.up`
        enabled: entry.index > 0
        symbol: "chevron.up"
        title: L10n.tr("上移")
        onClicked: entry.panel.moveMenuEntryUp(entry.row.id)
    }

    IconButton {
        objectName: `${entry.objectName}.remove`
        symbol: "minus.circle"
        title: L10n.tr("删除这一项")
        onClicked: entry.panel.removeMenuEntry(entry.row.id)
    }
}
