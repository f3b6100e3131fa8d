// A question or a notice. Its buttons are named after it, with ".confirm" and ".cancel".
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Sheet {
    id: alert

    property string title
    property string message
    property string confirmTitle: L10n.tr("好")
    // "" for a notice, which has one button.
    property string cancelTitle: L10n.tr("取消")
    // Return does not confirm what destroys something.
    property bool destructive

    // Comes before `dismissed`, which follows either button.
    signal confirmed()

    function confirm() {
        confirmed()
        dismiss()
    }

    preferredWidth: 320
    label: title
    onAccepted: if (!destructive) confirm()

    content: ColumnLayout {
        spacing: 8

        AppIconImage {
            size: 52
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
        }
        Label {
            text: alert.title
            font: Theme.headline
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Label {
            visible: text !== ""
            text: alert.message
            font: Theme.callout
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        GridLayout {
            readonly property real half: (alert.availableWidth - columnSpacing) / 2

            columns: Math.max(cancel.implicitWidth, confirm.implicitWidth) > half ? 1 : 2
            columnSpacing: 8
            rowSpacing: 8
            Layout.topMargin: 10

            PushButton {
                id: cancel

                objectName: `${alert.objectName}.cancel`
                visible: title !== ""
                title: alert.cancelTitle
                implicitHeight: 28
                onClicked: alert.dismiss()
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            PushButton {
                id: confirm

                objectName: `${alert.objectName}.confirm`
                title: alert.confirmTitle
                style: "prominent"
                destructive: alert.destructive
                implicitHeight: 28
                onClicked: alert.confirm()
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
