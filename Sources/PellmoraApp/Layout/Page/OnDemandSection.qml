// Says whether the menu bar matches the saved layout, arranges it, and leads to the layout's history.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ColumnLayout {
    id: section

    required property Presenter page
    readonly property string kind: page.state.onDemand.kind

    spacing: 8

    StripHeader {
        symbol: "arrow.up.arrow.down.square"
        title: L10n.tr("按需布局")

        PushButton {
            objectName: "layout.history"
            visible: !section.page.state.showsBoard
            title: L10n.tr("布局历史")
            symbol: "clock.arrow.circlepath"
            style: "borderless"
            font: Theme.callout
            onClicked: historySheet.open()
        }
    }
    SettingsCard {
        padding: 10

        RowLayout {
            spacing: 12
            Layout.leftMargin: 4
            Layout.rightMargin: 4

            Rectangle {
                implicitWidth: 28
                implicitHeight: 28
                radius: 14
                color: Qt.alpha(section.kind === "issue" ? Theme.orange : Theme.accent, spinner.visible ? 0 : 1)

                Behavior on color { Ease {} }

                Spinner {
                    id: spinner

                    anchors.centerIn: parent
                    visible: section.kind === "working"
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    visible: !spinner.visible
                    name: ({issue: "exclamationmark", arranged: "checkmark"})[section.kind] ?? "square.grid.3x3.fill"
                    bold: true
                    color: "white"
                }
            }
            Label {
                objectName: "layout.onDemand.status"
                text: section.page.state.onDemand.text
                font: Theme.callout
                color: section.kind === "arranged" ? Theme.secondary : Theme.primary
                Layout.fillWidth: true
            }
            PillButton {
                objectName: "layout.cancel"
                visible: section.kind === "working"
                title: L10n.tr("取消")
                onClicked: section.page.cancelArranging()
            }
            PillButton {
                objectName: "layout.arrange"
                visible: section.kind === "issue" || section.kind === "pending"
                enabled: section.page.state.arrangeRefusal === ""
                title: L10n.tr("整理菜单栏")
                style: "prominent"
                tip: section.page.state.arrangeRefusal || L10n.tr("按保存的布局整理菜单栏。")
                onClicked: section.page.arrange()
            }
        }
    }
    LayoutHistorySheet {
        id: historySheet

        history: section.page.state.history
    }
}
