// The move check: it swaps two items of the fixture on the real menu bar, and puts them back.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: card

    required property Presenter tools

    spacing: 12

    SettingsCard {
        SettingsRow {
            title: L10n.tr("移动目标")
            disabledReason: card.tools.state.selectionReason

            PopUpPicker {
                objectName: "developer.fixture.target"
                implicitWidth: 240
                options: [{value: "", title: L10n.tr("选择夹具项目")}].concat(card.tools.state.items)
                value: card.tools.state.target
                onRequested: value => card.tools.setTarget(value)
            }
        }
        SettingsRow {
            title: L10n.tr("相邻项目")
            disabledReason: card.tools.state.selectionReason

            PopUpPicker {
                objectName: "developer.fixture.neighbor"
                implicitWidth: 240
                options: [{value: "", title: L10n.tr("选择相邻项目")}].concat(card.tools.state.items)
                value: card.tools.state.neighbor
                onRequested: value => card.tools.setNeighbor(value)
            }
        }
        SettingsRow {
            title: L10n.tr("交换相邻位置")
            disabledReason: card.tools.state.swapReason

            PillButton {
                objectName: "developer.fixture.move"
                title: L10n.tr("交换")
                symbol: "arrow.left.arrow.right"
                onClicked: card.tools.swap()
            }
        }
        SettingsRow {
            title: L10n.tr("恢复原位置")
            disabledReason: card.tools.state.restoreReason

            PillButton {
                objectName: "developer.fixture.restore"
                title: L10n.tr("恢复")
                symbol: "arrow.uturn.backward"
                onClicked: card.tools.restore()
            }
        }
        SettingsRow {
            title: L10n.tr("读取夹具项目")
            disabledReason: card.tools.state.refreshReason

            PillButton {
                objectName: "developer.fixture.refresh"
                title: L10n.tr("重新读取")
                symbol: "arrow.clockwise"
                onClicked: card.tools.readFixture()
            }
        }
        SettingsRow {
            title: L10n.tr("测试夹具应用")

            PillButton {
                objectName: "developer.fixture.open"
                title: L10n.tr("打开测试夹具")
                symbol: "play.rectangle"
                onClicked: card.tools.openFixture()
            }
        }
    }
    SettingsCard {
        padding: 14
        spacing: 2

        Label {
            text: L10n.tr("操作状态")
        }
        SelectableLabel {
            objectName: "developer.fixture.status"
            text: card.tools.state.status
            font: Theme.caption
            color: Theme.secondary
            Layout.fillWidth: true
        }
    }
    Disclosure {
        objectName: "developer.fixture.details"
        visible: card.tools.state.details !== ""
        title: L10n.tr("操作与恢复详情")

        SelectableLabel {
            text: card.tools.state.details
            font: Kit.monospacedFont(11)
            Layout.fillWidth: true
        }
    }
}
