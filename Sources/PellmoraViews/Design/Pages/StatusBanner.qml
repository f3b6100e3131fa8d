// A message within a page. Its buttons are named after it, with ".action" and ".dismiss".
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Rectangle {
    id: banner

    // "info", "warning", "error" or "success".
    property string kind: "info"
    property string message
    property string actionTitle
    property bool dismissible

    readonly property var look: ({
        info: {symbol: "info.circle.fill", tint: Theme.blue},
        warning: {symbol: "exclamationmark.triangle.fill", tint: Theme.orange},
        error: {symbol: "xmark.octagon.fill", tint: Theme.red},
        success: {symbol: "checkmark.circle.fill", tint: Theme.green}
    })[kind || "info"]

    signal activated()
    signal dismissed()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(row.implicitHeight + 16, text.implicitHeight + 20, 40)
    radius: 10
    color: Qt.alpha(look.tint, Theme.dark ? 0.16 : 0.1)
    Layout.fillWidth: true

    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    RowLayout {
        id: row

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: banner.width - x - 10
        spacing: 10

        SymbolIcon {
            name: banner.look.symbol
            size: 16
            color: banner.look.tint
        }
        Label {
            id: text

            text: banner.message
            font: Theme.callout
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        PushButton {
            objectName: `${banner.objectName}.action`
            visible: title !== ""
            title: banner.actionTitle
            font: Theme.callout
            onClicked: banner.activated()
        }
        IconButton {
            objectName: `${banner.objectName}.dismiss`
            visible: banner.dismissible
            symbol: "xmark"
            size: 12
            title: L10n.tr("关闭")
            onClicked: banner.dismissed()
        }
    }
}
