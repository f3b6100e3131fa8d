import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    id: root

    required property Presenter page

    symbol: "dock.arrow.up.rectangle"
    tint: Theme.orange
    title: L10n.tr("预设")
    subtitle: L10n.tr("创建可应用的预设以更改菜单栏布局。")

    StatusBanner {
        objectName: "presets.notice"
        visible: message !== ""
        message: root.page.state.notice
    }
    StatusBanner {
        objectName: "presets.unavailable"
        visible: message !== ""
        message: root.page.state.unavailableReason
        actionTitle: root.page.state.offersGeneralSettings ? L10n.tr("前往通用设置") : ""
        onActivated: root.page.showGeneralSettings()
    }

    ColumnLayout {
        enabled: root.page.state.unavailableReason === ""
        spacing: root.spacing

        SettingsCard {
            SettingsRow {
                title: L10n.tr("启动时应用预设")
                detail: L10n.tr("再次打开 Pellmora 时应用退出前生效的预设。")
                disabledReason: root.page.blockedReason

                SettingsSwitch {
                    objectName: "presets.applyOnLaunch"
                    on: root.page.state.appliesOnLaunch
                    onRequested: on => root.page.setAppliesOnLaunch(on)
                }
            }
        }
        SettingsSection {
            visible: root.page.state.applied.id !== ""
            title: L10n.tr("已应用的预设")

            AppliedPresetCard {
                preset: root.page.state.applied
                onRemoveRequested: root.page.removeApplied()
            }
        }
        SettingsSection {
            title: L10n.tr("所有预设")

            SettingsCard {
                EmptyState {
                    visible: rows.count === 0
                    symbol: "tray"
                    title: L10n.tr("无预设")
                    message: L10n.tr("创建预设以快速切换不同的菜单栏布局")
                }
                Repeater {
                    id: rows

                    model: KeyedListModel { rows: root.page.state.presets }

                    PresetRow { page: root.page }
                }
            }
        }
    }

    Sheet {
        shown: root.page.editor.state.isOpen
        preferredWidth: 720
        label: L10n.tr("预设")
        onAccepted: root.page.editor.save()
        onDismissed: root.page.editor.close()

        PresetEditor { editor: root.page.editor }
    }
}
