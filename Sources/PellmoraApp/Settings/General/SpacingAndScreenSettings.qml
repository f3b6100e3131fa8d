// The sections of the General page about the spacing of items and about screens.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    required property Presenter page

    spacing: 20

    SettingsSection {
        title: L10n.tr("菜单栏项目间距")

        SettingsCard {
            PreferenceRow {
                id: spacingRow

                preference: page.preference("spacing")
                title: L10n.tr("菜单栏项目间距")

                SpacingPreview { points: page.state.spacingPoints }
                PopUpPicker {
                    objectName: "general.spacing"
                    options: [
                        {value: "system", title: L10n.tr("默认间距")},
                        {value: "small", title: L10n.tr("小")},
                        {value: "smaller", title: L10n.tr("更小")},
                        {value: "none", title: L10n.tr("无间距")}
                    ]
                    value: spacingRow.preference.value
                    onRequested: value => spacingRow.preference.request(value)
                    Layout.preferredWidth: Math.max(110, implicitWidth)
                }
            }
        }
        Footnote { text: page.state.spacingNote }
    }
    SettingsSection {
        title: L10n.tr("屏幕")

        SettingsCard {
            SwitchRow {
                name: "general.inactiveMenuBar"
                preference: page.preference("screens.hideOnInactiveMenuBars")
                title: L10n.tr("在非活动菜单栏上隐藏所有菜单栏项目")
                detail: page.state.inactiveHidingNote
            }
            SwitchRow {
                name: "general.wideScreen"
                preference: page.preference("screens.keepHiddenShownOnWideScreens")
                title: L10n.tr("当活动屏幕大于设定尺寸时显示所有菜单栏项目")
                detail: page.state.wideScreenNote
            }
            WidthSlider {
                preference: page.preference("screens.wideScreenWidth")
                sliderScale: page.state.width
                screenMarks: page.state.screenMarks
                enabled: page.preference("screens.keepHiddenShownOnWideScreens").value && page.blockedReason === ""
            }
        }
    }
}
