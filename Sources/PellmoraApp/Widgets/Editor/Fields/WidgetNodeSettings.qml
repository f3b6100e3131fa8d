// The form that edits a node: its name and note, and under them the fields of its type.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Item {
    id: form

    required property Presenter panel

    implicitWidth: 360
    implicitHeight: Math.max(160, Math.min(560, scroller.implicitHeight))
    // The page went away under an open panel.
    Component.onDestruction: panel?.close()

    ScrollArea {
        id: scroller

        objectName: "widget.settings"
        anchors.fill: parent
        padding: 14
        spacing: 16

        NodeFields {
            panel: form.panel
            title: L10n.tr("信息")

            SettingsRow {
                title: L10n.tr("名称")

                TextField {
                    objectName: "widget.settings.title"
                    implicitWidth: 208
                    value: form.panel.state.title
                    placeholder: form.panel.state.titlePrompt
                    onEdited: text => form.panel.setTitle(text)
                }
            }

            SettingsRow {
                title: L10n.tr("说明")

                TextArea {
                    objectName: "widget.settings.note"
                    implicitWidth: 208
                    minimumLines: 1
                    maximumLines: 3
                    value: form.panel.state.note
                    placeholder: form.panel.state.notePrompt
                    onEdited: text => form.panel.setNote(text)
                }
            }
        }

        Loader {
            visible: item !== null
            Layout.fillWidth: true
            Component.onCompleted: setSource(form.panel.state.fields, {panel: form.panel})
        }

        Footnote { text: form.panel.state.remark }

        PushButton {
            objectName: "widget.settings.calendarAccess"
            visible: title !== ""
            title: form.panel.state.calendarAction
            onClicked: form.panel.requestCalendarAccess()
        }
    }
}
