// The sections of the General page about the gestures that reveal hidden items.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    required property Presenter page

    spacing: 20

    SettingsSection {
        title: L10n.tr("唤出隐藏的项目")

        SettingsCard {
            SwitchRow {
                name: "general.clickEmptySpace"
                preference: page.preference("reveal.clickEmptySpace")
                title: L10n.tr("点击菜单栏空白处")
                tip: L10n.tr("再次点击即收起。")
            }
            SwitchRow {
                name: "general.scroll"
                preference: page.preference("reveal.scroll")
                title: L10n.tr("在菜单栏中轻扫或滚动")
                tip: L10n.tr("向下显示，向上收起；按手指的实际方向判断，与“自然滚动”设置无关。")
            }
            SwitchRow {
                name: "general.hover"
                preference: page.preference("reveal.hover")
                title: L10n.tr("悬停在菜单栏空白处")
                tip: L10n.tr("指针停在应用菜单与最左侧项目之间时显示。")
            }
            SliderRow {
                name: "general.hoverDelay"
                preference: page.preference("reveal.hoverDelay")
                sliderScale: page.state.hoverDelay
                title: L10n.tr("悬停延迟")
                detail: L10n.tr("也用于项目组的悬停显示。")
            }
        }
        StatusBanner {
            visible: message !== ""
            kind: "warning"
            message: page.state.monitorError
        }
        RowLayout {
            objectName: "general.revealIssue"
            visible: page.state.issue !== ""
            spacing: 0

            SymbolIcon {
                name: "info.circle"
                size: 11
                color: Theme.secondary
                Layout.leftMargin: 4
            }
            Footnote { text: page.state.issue }
        }
    }
    SettingsSection {
        title: L10n.tr("显示始终隐藏的项目")

        SettingsCard {
            SwitchRow {
                name: "general.shiftClickShowsAll"
                preference: page.preference("reveal.shiftClickShowsAll")
                title: L10n.tr("按住 Shift 点击 Pellmora 图标显示全部")
                tip: shiftClickNote.text
            }
        }
        Footnote {
            id: shiftClickNote

            text: L10n.tr("包括始终隐藏的项目；菜单栏空间不够时，部分项目仍会被挤出屏幕。再次点击收起。")
        }
    }
}
