// The settings of a node that presses a shortcut.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

NodeFields {
    id: fields

    title: L10n.tr("按下快捷键")
    note: L10n.tr("触发时用 Pellmora 的辅助功能授权按下这个组合键，按给当时在前台的应用。")

    SettingsRow {
        title: L10n.tr("快捷键")

        PushButton {
            objectName: "widget.settings.shortcut"
            title: fields.settings.shortcut || L10n.tr("录入…")
            onClicked: recording.open()

            Sheet {
                id: recording

                label: L10n.tr("录入快捷键")
                preferredWidth: 380
                padding: 24

                ColumnLayout {
                    spacing: 16

                    Label {
                        text: recording.label
                        font: Theme.font(17, Font.Bold)
                    }

                    ShortcutRecorder {
                        objectName: "widget.settings.recorder"
                        onRecorded: (keyCode, modifiers, displayKey) => {
                            fields.panel.setShortcut(keyCode, modifiers, displayKey)
                            recording.close()
                        }
                        onCancelled: recording.close()
                        Layout.fillWidth: true
                    }

                    Label {
                        text: L10n.tr("请按下组合键。按 Esc、Tab，或点击录入框外取消。")
                        font: Theme.callout
                        color: Theme.secondary
                        Layout.fillWidth: true
                    }
                }
            }
        }

        PushButton {
            objectName: "widget.settings.clearShortcut"
            visible: fields.settings.shortcut !== ""
            title: L10n.tr("清除")
            destructive: true
            onClicked: fields.panel.clearShortcut()
        }
    }
}
