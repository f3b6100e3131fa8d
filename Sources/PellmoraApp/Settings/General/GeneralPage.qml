// The General page of the settings window.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PageScaffold {
    id: general

    required property Presenter page

    symbol: "gearshape.fill"
    tint: Theme.gray
    title: L10n.tr("通用")
    subtitle: L10n.tr("启动方式、唤出隐藏项目的手势、Pellmora 栏、菜单栏图标、间距与屏幕规则。")

    PageShown { onShown: page.refreshLoginItem() }

    SettingsSection {
        SettingsCard {
            SettingsRow {
                title: L10n.tr("登录时启动")
                disabledReason: page.state.loginBlockedReason

                PushButton {
                    objectName: "general.openLoginItems"
                    visible: page.state.loginNeedsApproval
                    title: L10n.tr("打开登录项设置")
                    onClicked: page.openLoginItems()
                }
                SettingsSwitch {
                    objectName: "general.launchAtLogin"
                    on: page.state.launchesAtLogin
                    tip: page.state.loginDetail
                    onRequested: on => page.setLaunchAtLogin(on)
                }
            }
        }
        Footnote {
            visible: page.state.loginNeedsApproval
            text: page.state.loginDetail
        }
    }
    SettingsSection {
        title: L10n.tr("布局模式")

        SettingsCard {
            padding: 16

            RowLayout {
                spacing: 14

                Label {
                    text: L10n.tr("按需只在启动时和你要求时整理菜单栏，平时不会打断操作。实时还会在菜单栏变化后自动整理，整理时可能短暂占用鼠标。")
                    font: Theme.callout
                    color: Theme.secondary
                    lineHeight: 1.15
                    Layout.fillWidth: true
                    Layout.rightMargin: 14
                }
                LayoutModeMark {
                    preference: page.preference("layoutMode")
                    mode: "onDemand"
                    title: L10n.tr("按需")
                    symbol: "arrow.clockwise"
                    tint: Theme.blue
                }
                LayoutModeMark {
                    preference: page.preference("layoutMode")
                    mode: "live"
                    title: L10n.tr("实时")
                    symbol: "arrow.triangle.2.circlepath"
                    tint: Theme.green
                }
            }
        }
        Footnote { text: page.state.indexingNote }
    }
    RevealSettings { page: general.page.state.sections.reveal }
    BarSettings { page: general.page.state.sections.bar }
    MenuBarIconSettings { page: general.page.state.sections.icon }
    SpacingAndScreenSettings { page: general.page.state.sections.screens }
    SettingsSection {
        title: L10n.tr("设置窗口")

        SettingsCard {
            SegmentsRow {
                name: "general.appearance"
                preference: page.preference("appearance")
                title: L10n.tr("设置窗口外观")
                detail: L10n.tr("只改变 Pellmora 设置窗口的外观。")
                controlWidth: 220
                options: [
                    {value: "system", title: L10n.tr("跟随系统")},
                    {value: "light", title: L10n.tr("浅色")},
                    {value: "dark", title: L10n.tr("深色")}
                ]
            }
        }
    }
    SettingsSection {
        title: L10n.tr("运行状态")

        SettingsCard {
            SettingsRow {
                title: page.state.statusLine
                detail: L10n.tr("暂停会停止新的整理、隐藏与手势；显示全部和恢复仍然可用。暂停只在本次运行期间保留。")

                PillButton {
                    objectName: "general.pauseToggle"
                    title: page.state.paused ? L10n.tr("恢复运行") : L10n.tr("暂停整理")
                    symbol: page.state.paused ? "play.fill" : "pause.fill"
                    onClicked: page.togglePause()
                }
            }
            SettingsRow {
                title: L10n.tr("本地配置")

                Label {
                    text: page.state.configurationSummary
                    color: Theme.secondary
                }
            }
        }
    }
}
