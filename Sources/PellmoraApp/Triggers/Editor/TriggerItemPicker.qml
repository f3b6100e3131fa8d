// The sheet in which the items that a trigger shows are ticked.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

Sheet {
    id: root

    required property Presenter picker

    shown: picker.state.isOpen
    label: L10n.tr("选择触发时要显示的菜单栏项目")
    preferredWidth: 460
    onAccepted: picker.confirm()
    onDismissed: picker.close()

    ColumnLayout {
        spacing: 12

        RowLayout {
            Label {
                text: root.label
                font: Theme.headline
                Layout.fillWidth: true
            }
            IconButton {
                objectName: "itemPicker.refresh"
                symbol: "arrow.clockwise"
                title: L10n.tr("重新读取菜单栏")
                onClicked: root.picker.readMenuBar()
            }
        }
        FieldGround {
            implicitHeight: 360
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollArea {
                anchors.fill: parent
                anchors.margins: 1
                padding: 12
                spacing: 16

                Repeater {
                    model: KeyedListModel { rows: root.picker.state.sections }

                    ColumnLayout {
                        id: section

                        required property var row

                        spacing: 8

                        Label {
                            text: section.row.title
                            font: Theme.subheadline
                            color: Theme.secondary
                        }
                        Repeater {
                            model: KeyedListModel { rows: section.row.rows }

                            TriggerItemRow {
                                onRequested: on => root.picker.setTicked(row.bundleIdentifier, row.itemKey, on)
                            }
                        }
                    }
                }
            }
        }
        SheetFooter {
            name: "itemPicker"
            onCancelled: root.picker.close()
            onConfirmed: root.picker.confirm()

            Label {
                text: L10n.format("已选 %@ 个", root.picker.state.count)
                font: Theme.callout
                color: Theme.secondary
            }
        }
    }
}
