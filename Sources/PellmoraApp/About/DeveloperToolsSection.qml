// What the About page adds in a build for developers.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: section

    required property Presenter tools

    spacing: 12

    Footnote {
        text: L10n.tr("诊断报告只保存时间、系统版本、权限状态、构建标识与计数，不保存项目名称、窗口标题、截图或用户输入。")
    }
    Disclosure {
        objectName: "about.developer"
        title: L10n.tr("开发者")

        SettingsCard {
            SettingsRow {
                title: L10n.tr("界面预览")
                detail: L10n.tr("使用示例数据体验界面，与实际配置隔离；开启后在布局页切换示例状态，退出预览后保留原编辑。")

                SettingsSwitch {
                    objectName: "developer.preview"
                    on: section.tools.state.isPreview
                    onRequested: on => section.tools.setPreview(on)
                }
            }
        }
        StatusBanner {
            kind: "warning"
            message: L10n.tr("仅允许独立测试夹具中的两个相邻项目。操作会真实改变菜单栏相对位置；每次移动后必须先恢复原位置，才能开始下一轮。")
        }
        StatusBanner {
            visible: section.tools.state.lacksPermissions
            kind: "warning"
            message: L10n.tr("当前构建的辅助功能、事件发送或输入监听权限不完整；执行器会拒绝移动。")
        }
        MovementCard {
            tools: section.tools
        }
    }
}
