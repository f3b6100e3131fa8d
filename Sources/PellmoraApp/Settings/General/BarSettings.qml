// The section of the General page about the secondary bar.
import QtQuick
import Pellmora
import Pellmora.Views

SettingsSection {
    required property Presenter page

    title: L10n.tr("Pellmora 栏")

    SettingsCard {
        SettingsRow {
            title: L10n.tr("在菜单栏下方的一条栏里显示隐藏的项目，菜单栏本身保持不变。")

            BarIllustration {
                isOn: page.preference("bar.useBar").value
                icon: page.state.icon
            }
        }
        SwitchRow {
            name: "general.bar.useBar"
            preference: page.preference("bar.useBar")
            title: L10n.tr("使用 Pellmora 栏显示隐藏项目")
        }
        SwitchRow {
            name: "general.bar.notchOnly"
            preference: page.preference("bar.notchOnly")
            title: L10n.tr("仅在有刘海的屏幕上")
            detail: page.state.notchNote
            unavailableReason: page.state.notchUnavailableReason
        }
        SwitchRow {
            name: "general.autoRehide"
            preference: page.preference("reveal.autoRehide")
            title: L10n.tr("自动重新隐藏")
        }
        SegmentsRow {
            name: "general.bar.optionClick"
            preference: page.preference("bar.optionClickScope")
            title: L10n.tr("按住 Option 点击 Pellmora 图标时显示的项目")
            controlWidth: 180
            options: [
                {value: "allHidden", title: L10n.tr("所有隐藏")},
                {value: "alwaysHidden", title: L10n.tr("始终隐藏")}
            ]
        }
        SwitchRow {
            name: "general.bar.showOnRight"
            preference: page.preference("bar.showOnRightWhenTight")
            title: L10n.tr("空间不足时在右侧显示项目")
            detail: L10n.tr("把点开的项目放到始终显示的项目后面，避免被刘海挡住。关闭后放不下就不移动。")
        }
    }
    Footnote {
        text: L10n.tr("按住 Option 点击 Pellmora 图标总会打开这条栏，热键也一样。开启“使用 Pellmora 栏显示隐藏项目”后，点击图标、点击空白处、滚动和悬停也改为打开这条栏；点击空白处、滚动或悬停时按住 Option，始终隐藏的项目一并显示。刘海屏上被刘海挡住的项目也会放进栏里。菜单栏放不下展开后的隐藏项目时，没开这个开关也会改用这条栏。")
    }
}
