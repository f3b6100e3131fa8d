// An action, its shortcut, and the buttons that record and clear it.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

SettingsRow {
    id: action

    required property Presenter page
    required property var row

    title: row.title
    detail: row.detail
    disabledReason: page.state.disabledReason

    Rectangle {
        visible: keys.text !== ""
        implicitWidth: keys.implicitWidth + 14
        implicitHeight: 24
        radius: Theme.controlRadius
        color: Theme.field
        border.color: Theme.border
        Layout.rightMargin: 4

        Label {
            id: keys

            objectName: `hotkey.keys.${action.row.id}`
            anchors.centerIn: parent
            text: action.row.shortcut
            font: Theme.font(13, Font.Medium)
            Accessible.name: L10n.format("%@快捷键", action.title)
            Accessible.description: text
        }
    }
    PillButton {
        objectName: `hotkey.record.${action.row.id}`
        title: L10n.tr("设置快捷键")
        label: L10n.format("录入%@快捷键", action.title)
        onClicked: action.page.record(action.row.id)
    }
    IconButton {
        objectName: `hotkey.clear.${action.row.id}`
        symbol: "xmark.circle"
        title: L10n.tr("清除快捷键")
        label: L10n.format("清除%@快捷键", action.title)
        enabled: action.row.shortcut !== ""
        onClicked: action.page.clear(action.row.id)
    }
}
