// The section of the General page about Pellmora's own status item.
import QtQuick
import Pellmora
import Pellmora.Views

SettingsSection {
    required property Presenter page

    title: L10n.tr("Pellmora 菜单栏项目")

    SettingsCard {
        SwitchRow {
            name: "general.iconVisible"
            preference: page.preference("menuBarIcon.visible")
            title: L10n.tr("Pellmora 有一个菜单栏项目")
            unavailableReason: page.state.hideBlockedReason
        }
        PreferenceRow {
            id: styleRow

            preference: page.preference("menuBarIcon.style")
            title: L10n.tr("Pellmora 菜单栏图标")

            PopUpPicker {
                objectName: "general.iconStyle"
                options: page.state.styleMenu
                value: styleRow.preference.value
                placeholder: page.state.styleName
                onRequested: value => value === "chooseImage" ? chooser.chooseFile() : styleRow.preference.request(value)
            }
        }
        SwitchRow {
            name: "general.divider"
            preference: page.preference("menuBarIcon.showsDivider")
            title: L10n.tr("在显示和隐藏部分之间显示分隔符")
        }
    }
    Footnote { text: L10n.tr("如果 Pellmora 的菜单栏项目被隐藏，需要处理时会临时出现。") }

    FileChooser {
        id: chooser

        title: L10n.tr("选择用作 Pellmora 菜单栏图标的图片")
        patterns: page.state.imagePatterns
        onChosen: path => page.chooseImage(path)
    }
}
