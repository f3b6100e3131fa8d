// The version, the updates, and everything that is done to the installation as a whole.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    id: about

    required property Presenter page

    symbol: "info.circle.fill"
    tint: Theme.teal
    title: L10n.tr("关于")
    subtitle: L10n.tr("版本、诊断与设置向导。")

    StatusBanner {
        objectName: "about.releaseNotice"
        visible: message !== ""
        message: about.page.state.releaseNotice
        actionTitle: L10n.tr("查看更新日志")
        dismissible: true
        onActivated: about.page.openReleaseNotes()
        onDismissed: about.page.dismissReleaseNotice()
    }
    SettingsSection {
        title: L10n.tr("版本与构建")

        SettingsCard {
            SettingsRow {
                title: L10n.tr("Pellmora｜岚杼")

                SelectableLabel {
                    objectName: "about.version"
                    text: about.page.state.version
                    color: Theme.secondary
                }
            }
            SettingsRow {
                visible: about.page.state.hasUpdates
                title: L10n.tr("软件更新")
                detail: L10n.tr("有新版本时提示你，由你决定什么时候安装。")

                PillButton {
                    objectName: "about.checkForUpdates"
                    title: L10n.tr("检查更新…")
                    symbol: "arrow.down.circle"
                    enabled: about.page.state.canCheckForUpdates
                    onClicked: about.page.checkForUpdates()
                }
            }
            SettingsRow {
                visible: about.page.state.hasUpdates
                title: L10n.tr("自动检查更新")

                SettingsSwitch {
                    objectName: "about.automaticUpdates"
                    on: about.page.state.automaticallyChecks
                    onRequested: on => about.page.setAutomaticallyChecks(on)
                }
            }
            SettingsRow {
                visible: about.page.state.hasUpdates
                title: L10n.tr("接收测试版")
                detail: L10n.tr("提前用上新功能，可能不如正式版稳定。")

                SettingsSwitch {
                    objectName: "about.betaUpdates"
                    on: about.page.state.receivesBeta
                    onRequested: on => about.page.setReceivesBeta(on)
                }
            }
        }
    }
    SettingsSection {
        title: L10n.tr("诊断与退出")

        StatusBanner {
            objectName: "about.reportError"
            visible: message !== ""
            kind: "error"
            message: about.page.state.reportError
        }
        MaintenanceCard {
            page: about.page
        }
    }
    Loader {
        active: about.page.developerTools !== null
        visible: active
        sourceComponent: DeveloperToolsSection { tools: about.page.developerTools }
        Layout.fillWidth: true
    }
}
