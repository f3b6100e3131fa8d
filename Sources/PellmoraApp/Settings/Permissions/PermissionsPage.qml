// The page of the system permissions.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    id: permissions

    required property Presenter page

    symbol: "lock.shield.fill"
    tint: Theme.green
    title: L10n.tr("权限")
    subtitle: L10n.tr("查看并处理 Pellmora 需要的系统权限。")

    PageShown { onShown: page.recheck() }

    StatusBanner {
        visible: page.state.isPreview
        message: L10n.tr("本页始终读取真实授权状态，不随界面预览变化。")
    }
    ColumnLayout {
        spacing: 12

        Repeater {
            model: KeyedListModel { rows: permissions.page.state.permissions }

            PermissionCard { page: permissions.page }
        }
        Footnote { text: L10n.tr("仅点击按钮才会显示系统授权提示。") }
    }
    SettingsCard {
        SettingsRow {
            title: L10n.tr("其他菜单栏管理器")
            detail: L10n.tr("读取菜单栏时一并检查，结果非穷举。")

            Label {
                objectName: "permissions.conflicts"
                text: page.state.conflicts
                font: Theme.callout
                color: page.state.hasConflicts ? Theme.orange : Theme.secondary
                horizontalAlignment: Text.AlignRight
                Layout.maximumWidth: 240
            }
        }
    }
}
