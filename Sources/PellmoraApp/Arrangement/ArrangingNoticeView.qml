// Asks the user to leave the menu bar alone while it is arranged. Under the pointer, it offers to stay away for good.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PanelSurface {
    id: view

    required property Presenter notice

    objectName: "arrangingNotice"
    implicitWidth: 345
    padding: 14
    radius: 14

    Accessible.role: Accessible.Notification
    Accessible.name: title.text

    Item {
        implicitHeight: texts.implicitHeight

        HoverHandler {
            parent: view
            onHoveredChanged: view.notice.setHovering(hovered)
        }
        AppIconImage {
            id: icon

            x: 6
            y: 6
            size: 32
            Accessible.ignored: true
        }
        ColumnLayout {
            id: texts

            anchors.left: icon.right
            anchors.leftMargin: 18
            anchors.right: parent.right
            spacing: 4

            Label {
                id: title

                text: L10n.tr("正在整理菜单栏项目")
                font: Theme.headline
                Layout.fillWidth: true
            }
            Label {
                text: L10n.tr("Pellmora 正按保存的布局挪动项目。整理完成前请不要点按菜单栏，点按会让整理停下。")
                font: Theme.callout
                color: Theme.secondary
                Layout.fillWidth: true
            }
            CheckBox {
                objectName: "arrangingNotice.disable"
                visible: view.notice.state.hovering
                title: L10n.tr("不再显示")
                Layout.topMargin: 4
                onRequested: view.notice.disable()
            }
            Label {
                visible: view.notice.state.hovering
                text: L10n.tr("可在设置的“高级”页重新打开。")
                font: Theme.caption
                color: Theme.secondary
                Layout.fillWidth: true
            }
        }
    }
}
