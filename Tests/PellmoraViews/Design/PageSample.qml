// A page of the kit's pieces, with a popup of each kind.
import QtQuick
import Pellmora.Views

PageScaffold {
    id: page

    property string open
    property string last
    property int timesShown

    objectName: "page"
    symbol: "gearshape.fill"
    title: L10n.tr("通用")
    subtitle: L10n.tr("启动方式、唤出隐藏项目的手势、Pellmora 栏、菜单栏图标、间距与屏幕规则。")
    beta: true

    PageShown { onShown: ++page.timesShown }

    StatusBanner {
        kind: "warning"
        message: L10n.tr("本地配置需要检查，处理好之前不能修改设置。")
        actionTitle: L10n.tr("好")
        dismissible: true
    }
    SettingsSection {
        title: L10n.tr("设置窗口")

        SettingsCard {
            SettingsRow {
                title: L10n.tr("登录时启动")
                disabledReason: L10n.tr("操作进行中，暂时锁定编辑。")

                SettingsSwitch { on: true }
            }
            SettingsRow {
                title: L10n.tr("运行状态")
                detail: L10n.tr("暂停会停止新的整理、隐藏与手势；显示全部和恢复仍然可用。暂停只在本次运行期间保留。")

                MenuButton {
                    objectName: "menu"
                    title: L10n.tr("选择")
                    entries: [
                        {title: L10n.tr("通用"), header: true},
                        {value: "star", title: "Star", symbol: "star", checked: true},
                        {value: "off", title: "A title that is rather long", symbol: "bell", enabled: false},
                        {value: "more", title: "More", symbol: "folder", entries: [{value: "inner", title: "Inner"}]},
                        {separator: true},
                        {value: "delete", title: L10n.tr("删除"), symbol: "trash", destructive: true}
                    ]
                    onChosen: value => page.last = value
                }
            }
            SettingsRow {
                title: L10n.tr("图标")

                PushButton {
                    objectName: "open.symbols"
                    symbol: "star"
                    onClicked: page.open = "symbols"

                    Popover {
                        shown: page.open === "symbols"
                        padding: 8
                        onDismissed: page.open = ""

                        SymbolPicker {
                            selected: "folder"
                            onChosen: name => {
                                page.last = name
                                page.open = ""
                            }
                        }
                    }
                }
            }
        }
        Footnote { text: L10n.tr("只改变 Pellmora 设置窗口的外观。") }
    }
    EmptyState {
        symbol: "menubar.rectangle"
        title: L10n.tr("授权后显示真实菜单栏项目")
        message: L10n.tr("完成辅助功能授权后，这里会按实际位置列出当前菜单栏上的全部项目，拖动即可移动。")

        PillButton {
            objectName: "open.alert"
            title: L10n.tr("授予权限")
            style: "prominent"
            onClicked: page.open = "alert"
        }
    }
    Alert {
        objectName: "alert"
        shown: page.open === "alert"
        title: L10n.tr("删除触发器")
        message: L10n.tr("本地配置需要检查，处理好之前不能修改设置。")
        confirmTitle: L10n.tr("删除")
        destructive: true
        onConfirmed: page.last = "confirmed"
        onDismissed: page.open = ""
    }
}
