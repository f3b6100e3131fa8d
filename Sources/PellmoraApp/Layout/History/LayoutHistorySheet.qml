// The earlier layouts at the left, and at the right how the menu bar would look with the chosen one.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Sheet {
    id: sheet

    required property Presenter history
    readonly property var said: history.state

    objectName: "layout.history.sheet"
    label: L10n.tr("布局历史")
    preferredWidth: 680
    onVisibleChanged: history.setOpen(visible)
    onAccepted: dismiss()

    ColumnLayout {
        spacing: 12

        Label {
            text: sheet.label
            font: Theme.font(15, Font.DemiBold)
            Accessible.role: Accessible.Heading
        }
        Footnote {
            leftPadding: 0
            text: L10n.tr("布局每次变化前都会自动留一份，连续的改动算一份。这里只存项目和位置，不存图像：预览用菜单栏现在的样子，不在菜单栏上的项目显示灰块。")
            Layout.topMargin: -6
        }
        StatusBanner {
            visible: message !== ""
            kind: "warning"
            message: sheet.said.issue
        }
        EmptyState {
            visible: snapshots.count === 0
            symbol: "clock.arrow.circlepath"
            message: L10n.tr("还没有历史。下次布局变化前会自动留一份。")
        }
        RowLayout {
            visible: snapshots.count > 0
            spacing: 16
            Layout.preferredHeight: 280

            Rectangle {
                radius: Theme.cardRadius
                color: Theme.ink(0.04)
                Layout.preferredWidth: 210
                Layout.fillHeight: true

                ScrollArea {
                    anchors.fill: parent
                    padding: 5
                    spacing: 2

                    Repeater {
                        model: KeyedListModel {
                            id: snapshots

                            rows: sheet.said.snapshots
                        }

                        LayoutHistoryRow { onClicked: sheet.history.select(row.id) }
                    }
                }
            }
            Label {
                visible: sections.count === 0
                text: L10n.tr("选择一份布局即可预览。")
                color: Theme.secondary
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ColumnLayout {
                visible: sections.count > 0
                spacing: 10
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: false

                Repeater {
                    model: KeyedListModel {
                        id: sections

                        rows: sheet.said.sections
                    }

                    ColumnLayout {
                        id: section

                        required property var row

                        spacing: 5

                        StripHeader {
                            symbol: section.row.symbol
                            title: section.row.title
                        }
                        StillStrip {
                            colors: sheet.said.colors
                            tiles: section.row.tiles
                            label: section.row.summary
                            emptyText: tiles.length === 0 ? L10n.tr("暂无项目") : ""
                        }
                    }
                }
                Footnote {
                    text: sheet.said.refusal || L10n.tr("恢复后会按这份布局整理菜单栏，恢复前的样子也会留一份。之后才出现的项目留在现在的分区。")
                }
            }
        }
        RowLayout {
            spacing: 8
            Layout.topMargin: 4

            PushButton {
                objectName: "layout.history.clear"
                title: L10n.tr("清除历史")
                style: "borderless"
                destructive: true
                enabled: sheet.said.canClear
                onClicked: clearing.open()
            }
            Spacer {}
            PillButton {
                objectName: "layout.history.close"
                title: L10n.tr("关闭")
                onClicked: sheet.dismiss()
            }
            PillButton {
                objectName: "layout.history.restore"
                title: L10n.tr("恢复这份布局")
                style: "prominent"
                enabled: sheet.said.canRestore
                tip: sheet.said.refusal
                onClicked: if (sheet.history.restore()) sheet.dismiss()
            }
        }
        Alert {
            id: clearing

            objectName: "layout.history.clearing"
            title: L10n.tr("清除历史")
            message: L10n.tr("以前的布局都会删除，现在的布局不受影响。")
            confirmTitle: L10n.tr("清除历史")
            destructive: true
            onConfirmed: sheet.history.clear()
        }
    }
}
