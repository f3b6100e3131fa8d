// The popover of a spacer or a group. It scrolls when the screen has no room for all of it.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PanelSurface {
    id: root

    required property Presenter editor
    required property real availableHeight
    readonly property var said: editor.state

    // A number that is still being typed counts.
    function finish() {
        scroller.forceActiveFocus()
        Host.close()
    }

    hasArrow: true
    Keys.onReturnPressed: finish()
    Keys.onEnterPressed: finish()
    Keys.onEscapePressed: Host.close()

    ScrollArea {
        id: scroller

        implicitWidth: root.said.isGroup ? 440 : 320
        implicitHeight: Math.min(contentHeight, root.availableHeight)
        padding: 16
        spacing: 14

        Label {
            text: root.said.isGroup ? L10n.tr("菜单栏项目组") : root.said.isSpacer ? L10n.tr("间隔符") : L10n.tr("这一项已删除。")
            font: Theme.font(15, Font.DemiBold)
            Accessible.role: Accessible.Heading
        }
        SpacerEditor {
            visible: root.said.isSpacer
            editor: root.editor
        }
        GroupEditor {
            visible: root.said.isGroup
            editor: root.editor
        }
        Footnote {
            visible: !root.said.editable
            leftPadding: 0
            text: L10n.tr("正在移动菜单栏项目，结束后才能修改。")
        }
        RowLayout {
            visible: root.said.isSpacer || root.said.isGroup

            PushButton {
                objectName: "palette.delete"
                title: root.said.isGroup ? L10n.tr("删除项目组") : L10n.tr("删除间隔符")
                symbol: "trash"
                style: "borderless"
                destructive: true
                enabled: root.said.editable
                onClicked: {
                    root.editor.remove()
                    Host.close()
                }
            }
            Spacer {}
            PillButton {
                objectName: "palette.done"
                title: L10n.tr("完成")
                style: "prominent"
                onClicked: root.finish()
            }
        }
    }
}
