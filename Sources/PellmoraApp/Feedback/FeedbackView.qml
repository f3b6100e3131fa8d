// The feedback form. It scrolls if it must, above a footer that says how the sending went.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Item {
    id: view

    required property Presenter form

    Keys.onReturnPressed: form.send()
    Keys.onEnterPressed: form.send()

    ScrollArea {
        id: scroller

        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; bottomMargin: 12 }
        padding: 16
        horizontalPadding: 20
        spacing: 12

        Label {
            text: L10n.tr("每一条我们都会看。想要回复的话，请留下邮箱。")
            color: Theme.secondary
            Layout.fillWidth: true
        }
        SegmentedControl {
            objectName: "feedback.category"
            label: L10n.tr("类别")
            minimumWidth: 200
            options: [{value: "bug", title: L10n.tr("问题")}, {value: "idea", title: L10n.tr("建议")}]
            value: view.form.state.category
            onRequested: value => view.form.setCategory(value)
        }
        TextArea {
            objectName: "feedback.message"
            // It takes whatever height the user adds to the window.
            implicitHeight: Math.max(160, view.height - 410)
            focus: true
            value: view.form.state.message
            placeholder: view.form.state.placeholder
            onEdited: text => view.form.setMessage(text)
            Layout.fillWidth: true
        }
        Label {
            objectName: "feedback.counter"
            text: view.form.state.counter
            font: Theme.caption
            color: view.form.state.isTooLong ? Theme.red : Theme.secondary
            Layout.alignment: Qt.AlignRight
            Layout.topMargin: -8
            Layout.bottomMargin: -6
        }
        TextField {
            objectName: "feedback.email"
            value: view.form.state.email
            placeholder: L10n.tr("回复邮箱（可选）")
            onEdited: text => view.form.setEmail(text)
            Layout.fillWidth: true
        }
        FeedbackAttachments {
            form: view.form
        }
    }
    Divider {
        anchors.top: scroller.bottom
        width: parent.width
    }
    RowLayout {
        id: footer

        readonly property color tint: Theme.named(view.form.state.statusTint)

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 12 }
        spacing: 6

        Spinner {
            visible: view.form.state.isSending
            size: 14
        }
        SymbolIcon {
            visible: name !== ""
            name: view.form.state.statusSymbol
            color: footer.tint
        }
        Label {
            objectName: "feedback.status"
            text: view.form.state.status
            font: Theme.callout
            color: footer.tint
            Layout.fillWidth: true
            Layout.rightMargin: 14
        }
        PushButton {
            objectName: "feedback.send"
            title: L10n.tr("发送")
            style: "prominent"
            enabled: view.form.state.canSend
            onClicked: view.form.send()
            Layout.minimumWidth: 72
        }
    }
}
