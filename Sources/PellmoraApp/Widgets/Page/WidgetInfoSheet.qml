// Edits the title and the summary of a widget.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Sheet {
    id: sheet

    required property Presenter info

    shown: info.state.isOpen
    label: L10n.tr("编辑小组件")
    preferredWidth: 420
    onAccepted: info.save()
    onDismissed: info.dismiss()

    ColumnLayout {
        spacing: 12

        Label {
            text: sheet.label
            font: Theme.title2
        }

        SettingsCard {
            SettingsRow {
                title: L10n.tr("标题")

                TextField {
                    objectName: "widgets.info.title"
                    implicitWidth: 250
                    focus: true
                    value: sheet.info.state.title
                    onEdited: text => sheet.info.setTitle(text)
                    Component.onCompleted: selectAll()
                }
            }

            SettingsRow {
                title: L10n.tr("描述")

                TextArea {
                    objectName: "widgets.info.summary"
                    implicitWidth: 250
                    minimumLines: 1
                    maximumLines: 3
                    submits: true
                    value: sheet.info.state.summary
                    onEdited: text => sheet.info.setSummary(text)
                    onSubmitted: sheet.info.save()
                }
            }
        }

        Footnote {
            objectName: "widgets.info.duplicate"
            text: sheet.info.state.isDuplicate ? L10n.tr("已有同名的小组件。") : ""
            color: Theme.red
        }

        StatusBanner {
            objectName: "widgets.info.failure"
            visible: message !== ""
            kind: "error"
            message: sheet.info.state.failure
        }

        RowLayout {
            spacing: 8
            Layout.alignment: Qt.AlignRight

            PushButton {
                objectName: "widgets.info.cancel"
                title: L10n.tr("取消")
                onClicked: sheet.dismiss()
            }

            PushButton {
                objectName: "widgets.info.save"
                enabled: sheet.info.state.canSave
                title: L10n.tr("存储")
                style: "prominent"
                onClicked: sheet.info.save()
            }
        }
    }
}
