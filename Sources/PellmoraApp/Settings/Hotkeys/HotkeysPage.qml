// The page of the global shortcuts.
import QtQuick
import Pellmora
import Pellmora.Views

PageScaffold {
    id: hotkeys

    required property Presenter page

    symbol: "command.square.fill"
    tint: Theme.indigo
    title: L10n.tr("热键")
    subtitle: L10n.tr("为常用动作设置全局快捷键。")

    StatusBanner {
        objectName: "hotkey.error"
        visible: message !== ""
        enabled: page.state.canRegisterAgain
        kind: "error"
        message: page.state.error
        actionTitle: L10n.tr("重新注册已保存的快捷键")
        onActivated: page.registerAgain()
    }
    Repeater {
        model: page.state.cleanupErrors

        StatusBanner {
            required property string modelData

            kind: "warning"
            message: modelData
        }
    }
    SettingsSection {
        title: L10n.tr("菜单栏操作")

        SettingsCard {
            Repeater {
                model: KeyedListModel { rows: hotkeys.page.state.menuBarActions }

                HotkeyRow { page: hotkeys.page }
            }
        }
    }
    SettingsSection {
        title: L10n.tr("录入说明")

        SettingsCard {
            SettingsRow {
                title: L10n.tr("录入规则")
                detail: L10n.tr("使用 Command、Control 或 Option 搭配一个按键。按 Esc 或 Tab 取消录入。快捷键按物理键位保存，名称采用录入时的键盘布局。")
            }
            SettingsRow {
                title: L10n.tr("注册")
                detail: L10n.tr("录入后立即向系统注册，清除即释放绑定。会检查重复组合和常用保留快捷键；注册失败时保留原绑定，并在录入窗口说明原因。暂停时仍可用“显示全部”进行恢复。")
            }
        }
    }

    ShortcutRecordingSheet { recording: hotkeys.page.state.recording }
}
