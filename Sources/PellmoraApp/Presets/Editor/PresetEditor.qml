// The content of the sheet that edits a preset.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: root

    required property Presenter editor
    readonly property bool isEditable: editor.state.blockedReason === ""

    spacing: 14

    ScrollArea {
        // Leaves room for the focus rings.
        padding: 4
        spacing: 14
        Layout.margins: -padding
        Layout.fillWidth: true
        Layout.fillHeight: true

        PresetEditorHeader {
            editor: root.editor
            enabled: root.isEditable
        }
        Divider {}
        PresetBoard {
            editor: root.editor
            enabled: root.isEditable
        }
        Footnote {
            leftPadding: 0
            text: L10n.tr("预设里没放的菜单栏项目排在“其余菜单栏项目”所在那一栏的末尾；它留在调色板里时，这些项目保持原处不动。")
        }
    }
    StatusBanner {
        objectName: "presetEditor.failure"
        visible: message !== ""
        kind: "error"
        message: root.editor.state.failure
    }
    StatusBanner {
        objectName: "presetEditor.blocked"
        visible: message !== ""
        message: root.editor.state.blockedReason
    }
    SheetFooter {
        name: "presetEditor"
        canConfirm: root.isEditable
        onCancelled: root.editor.close()
        onConfirmed: root.editor.save()

        PushButton {
            objectName: "presetEditor.delete"
            visible: !root.editor.state.isNew
            enabled: root.isEditable && tip === ""
            destructive: true
            title: L10n.tr("删除预设")
            tip: root.editor.state.deletionRefusal
            onClicked: root.editor.deletePreset()
        }
    }
}
