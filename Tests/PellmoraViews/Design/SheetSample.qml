// An editor in a sheet: a field, scrolling views within one another, and a second sheet.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: sample

    property bool editing: true
    property string name
    property string saved

    implicitWidth: 560
    implicitHeight: 420

    Sheet {
        shown: sample.editing
        preferredWidth: 440
        onDismissed: sample.editing = false
        onAccepted: sample.saved = sample.name

        ColumnLayout {
            spacing: 14

            TextField {
                objectName: "name"
                focus: true
                font: Theme.title3
                placeholder: L10n.tr("名称")
                value: sample.name
                onCommitted: text => sample.name = text
                Layout.fillWidth: true
            }
            ScrollArea {
                objectName: "outer"
                padding: 3
                Layout.fillWidth: true
                Layout.fillHeight: true

                TextArea {
                    objectName: "note"
                    minimumLines: 1
                    maximumLines: 3
                    placeholder: L10n.tr("说明")
                    onEdited: text => value = text
                    Layout.fillWidth: true
                }
                ScrollList {
                    objectName: "list"
                    model: 100
                    delegate: Label {
                        text: `Row 🙂 ${index}`
                        color: Theme.named("purple")
                    }
                    Layout.fillWidth: true
                    Layout.preferredHeight: 100
                }
                SettingsCard { Layout.preferredHeight: 400 }
            }
            PushButton {
                objectName: "ask"
                title: L10n.tr("删除")
                onClicked: question.open()
            }
            Alert {
                id: question

                objectName: "question"
                title: L10n.tr("删除触发器")
            }
        }
    }
}
