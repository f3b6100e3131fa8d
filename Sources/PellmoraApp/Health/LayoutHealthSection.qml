// What the applications in the menu bar cost, folded away until it is asked for.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Disclosure {
    id: section

    required property Presenter health

    objectName: "layout.health"
    title: L10n.tr("菜单栏体检")
    prominent: true

    SettingsCard {
        PageShown { onActiveChanged: section.health.setWatched(active) }
        Repeater {
            model: KeyedListModel { rows: section.health.state.rows }

            Item {
                id: process

                required property var row
                required property int index

                implicitHeight: 32
                Layout.fillWidth: true

                Divider {
                    x: 14
                    width: parent.width - 2 * x
                    visible: process.index > 0
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8

                    Label {
                        text: process.row.application
                        lines: 1
                        Layout.maximumWidth: process.width / 2
                    }
                    Label {
                        visible: process.row.isSystem
                        text: L10n.tr("系统")
                        font: Theme.caption
                        color: Theme.secondary
                    }
                    Spacer {}
                    Label {
                        objectName: `layout.health.${process.row.id}`
                        text: process.row.figures
                        font: Theme.callout
                        color: Theme.secondary
                    }
                }
            }
        }
    }
    Footnote { text: L10n.tr("从展开起算的平均占用，100% 等于占满一个核心。标为“系统”的进程同时负责很多功能，数字不代表这一个图标。") }
}
