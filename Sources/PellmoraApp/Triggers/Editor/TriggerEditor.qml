// The sheet that edits a trigger.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Sheet {
    id: root

    required property Presenter editor

    shown: editor.state.isOpen
    label: L10n.tr("触发器")
    preferredWidth: 600
    takesKeys: editor.blockedReason === ""
    onAccepted: editor.save()
    onDismissed: editor.close()

    ColumnLayout {
        spacing: 14

        RowLayout {
            spacing: 12

            SymbolWell {
                objectName: "trigger.symbol"
                symbolSize: 26
                symbol: root.editor.state.symbol
                fallback: root.editor.state.defaultSymbol
                onRequested: symbol => root.editor.setSymbol(symbol)
            }
            TextField {
                objectName: "trigger.name"
                focus: true
                font: Theme.title3
                label: L10n.tr("名称")
                placeholder: root.editor.state.defaultName
                value: root.editor.state.name
                onEdited: text => root.editor.setName(text)
                Component.onCompleted: selectAll()
                Layout.fillWidth: true
            }
        }
        TriggerActionsSection { editor: root.editor }
        Divider {}
        ConditionList {
            editor: root.editor
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.max(180, Math.min(contentHeight, 460))
        }
        StatusBanner {
            objectName: "trigger.failure"
            visible: message !== ""
            kind: "error"
            message: root.editor.state.failure
        }
        SheetFooter {
            name: "trigger"
            enabled: root.takesKeys
            onCancelled: root.editor.close()
            onConfirmed: root.editor.save()

            PushButton {
                objectName: "trigger.delete"
                visible: !root.editor.state.isNew
                destructive: true
                title: L10n.tr("删除触发器")
                onClicked: root.editor.deleteTrigger()
            }
        }

        TriggerItemPicker { picker: root.editor.itemPicker }
    }
}
