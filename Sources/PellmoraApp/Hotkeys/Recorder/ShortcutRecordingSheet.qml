// The sheet of a `ShortcutRecording`.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Sheet {
    id: sheet

    required property Presenter recording

    shown: recording.state.isRecording
    label: L10n.tr("录入快捷键")
    preferredWidth: 430
    padding: 24
    onDismissed: recording.end()

    ColumnLayout {
        spacing: 16

        ColumnLayout {
            spacing: 4

            Label {
                text: sheet.label
                font: Theme.font(17, Font.Bold)
            }
            Label {
                text: sheet.recording.state.title
                color: Theme.secondary
                Layout.fillWidth: true
            }
        }
        ShortcutRecorder {
            objectName: "hotkey.recorder"
            validationError: sheet.recording.state.refusal
            onRecorded: (keyCode, modifiers, displayKey) => sheet.recording.apply(keyCode, modifiers, displayKey)
            onCancelled: sheet.dismiss()
            Layout.fillWidth: true
        }
        Label {
            text: L10n.tr("请按下组合键。按 Esc、Tab，或点击录入框外取消。")
            font: Theme.callout
            color: Theme.secondary
            Layout.fillWidth: true
        }
        RowLayout {
            visible: refusal.text !== ""
            spacing: 6

            SymbolIcon {
                name: "exclamationmark.circle"
                color: Theme.red
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
            }
            Label {
                id: refusal

                objectName: "hotkey.refusal"
                text: sheet.recording.state.refusal
                color: Theme.red
                Layout.fillWidth: true
                Accessible.name: L10n.format("快捷键未更改：%@", text)
            }
        }
        Footnote {
            text: L10n.format("原快捷键：%@。录入后立即生效。", sheet.recording.state.previous)
            leftPadding: 0
        }
        PushButton {
            objectName: "hotkey.cancel"
            title: L10n.tr("取消")
            onClicked: sheet.dismiss()
            Layout.alignment: Qt.AlignRight
        }
    }
}
