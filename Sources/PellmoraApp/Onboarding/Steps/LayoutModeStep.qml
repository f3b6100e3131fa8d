// The choice between arranging on demand and all the time.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: step

    required property Presenter wizard

    spacing: 22

    StepHeader {
        title: L10n.tr("布局模式")
        subtitle: L10n.tr("选择 Pellmora 怎样整理你的菜单栏。")
        caption: L10n.tr("之后可在“通用”设置中更改。")
    }
    RowLayout {
        spacing: 20
        Layout.topMargin: 6

        ChoiceCard {
            objectName: "onboarding.layoutMode.onDemand"
            symbol: "arrow.clockwise"
            tint: Theme.blue
            title: L10n.tr("按需")
            subtitle: L10n.tr("由你掌控")
            bullets: [L10n.tr("只在启动时和你要求时整理菜单栏"),
                      L10n.tr("需要时从 Pellmora 图标菜单选“整理菜单栏”"),
                      L10n.tr("平时不会打断鼠标操作"),
                      L10n.tr("在布局页拖动的项目立即挪到位")]
            badge: L10n.tr("推荐")
            selected: step.wizard.state.layoutMode === "onDemand"
            onClicked: step.wizard.selectLayoutMode("onDemand")
        }
        ChoiceCard {
            objectName: "onboarding.layoutMode.live"
            symbol: "arrow.triangle.2.circlepath"
            tint: Theme.green
            title: L10n.tr("实时")
            subtitle: L10n.tr("始终整齐")
            bullets: [L10n.tr("菜单栏项目有增减时，按保存的布局自动整理"),
                      L10n.tr("可用预设在不同场景之间切换布局"),
                      L10n.tr("自动整理时可能短暂占用鼠标"),
                      L10n.tr("适合项目多、经常变化的菜单栏")]
            selected: step.wizard.state.layoutMode === "live"
            onClicked: step.wizard.selectLayoutMode("live")
        }
    }
    StatusBanner {
        objectName: "onboarding.error"
        visible: message !== ""
        kind: "error"
        message: step.wizard.state.errorMessage
        Layout.topMargin: -10
    }
}
