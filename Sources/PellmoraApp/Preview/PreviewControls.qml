// The section that chooses which sample situation the interface preview shows.
import QtQuick
import Pellmora.Views

SettingsSection {
    id: section

    required property Presenter controls

    title: L10n.tr("预览场景")

    SettingsCard {
        SettingsRow {
            title: L10n.tr("示例状态")
            detail: L10n.tr("切换示例数据的状态，观察各种提示。")

            PopUpPicker {
                objectName: "preview.scenario"
                label: L10n.tr("预览状态")
                options: section.controls.state.scenarios
                value: section.controls.state.scenario
                onRequested: value => section.controls.setScenario(value)
            }
        }
        SettingsRow {
            title: L10n.tr("恢复提示")
            detail: L10n.tr("演示退出前的恢复确认。")
            visible: section.controls.state.offersRecovery

            PillButton {
                objectName: "preview.showRecovery"
                title: L10n.tr("查看恢复提示")
                onClicked: recovery.open()
            }
        }
        SettingsRow {
            title: L10n.tr("示例中的云盘位置尚未确认。")
            visible: section.controls.state.offersRecheck

            PillButton {
                objectName: "preview.recheck"
                title: L10n.tr("重新检查示例")
                onClicked: section.controls.setScenario("ready")
            }
        }
    }
    Footnote { text: section.controls.state.explanation }

    Alert {
        id: recovery

        objectName: "preview.recovery"
        title: L10n.tr("恢复尚未完成 · 界面预览")
        message: [L10n.tr("示例中的“云盘”尚未回到可访问位置。真实功能接入后，需要重新观察并确认恢复结果。"),
                  L10n.tr("本次仅演示退出前的恢复提示，按钮不会操作系统菜单栏或退出应用。")].join("\n\n")
        cancelTitle: L10n.tr("保留运行")
        confirmTitle: L10n.tr("预览仍然退出")
        destructive: true
        onConfirmed: section.controls.quitAnyway()
    }
}
