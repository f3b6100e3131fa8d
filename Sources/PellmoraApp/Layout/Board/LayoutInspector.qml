// The selected entry of the saved layout, and the edits of it that need no dragging.
import QtQuick
import Pellmora.Views

SettingsSection {
    id: inspector

    required property Presenter board
    readonly property var entry: board.state.selection

    title: L10n.tr("选中的项目")

    SettingsCard {
        visible: inspector.entry.exists
        enabled: inspector.board.state.editable

        SettingsRow {
            title: inspector.entry.title
            detail: inspector.entry.detail

            PushButton {
                objectName: "layout.inspector.remove"
                title: L10n.tr("移除")
                label: L10n.tr("从布局意图移除")
                tip: L10n.tr("从布局意图移除，不改变实际菜单栏。")
                destructive: true
                onClicked: inspector.board.removeSelection()
            }
        }
        SettingsRow {
            title: L10n.tr("归属")

            PopUpPicker {
                objectName: "layout.inspector.region"
                options: inspector.board.state.sections
                value: inspector.entry.region
                onRequested: region => inspector.board.moveSelection(region)
            }
        }
        SettingsRow {
            title: L10n.tr("顺序")

            PushButton {
                objectName: "layout.inspector.left"
                title: L10n.tr("左移")
                symbol: "arrow.left"
                enabled: inspector.entry.canGoLeft
                onClicked: inspector.board.shiftSelection(-1)
            }
            PushButton {
                objectName: "layout.inspector.right"
                title: L10n.tr("右移")
                symbol: "arrow.right"
                enabled: inspector.entry.canGoRight
                onClicked: inspector.board.shiftSelection(1)
            }
        }
    }
    Footnote {
        text: inspector.board.state.editable ? L10n.tr("拖动项目可调整顺序，也可以使用归属和左右移动按钮。")
                                             : L10n.tr("操作进行中，暂时锁定编辑。")
    }
}
