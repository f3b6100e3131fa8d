// The list of pages. It is one stop for Tab, and the arrow keys move through it.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora.Views

T.Control {
    id: sidebar

    required property Presenter frame

    objectName: "settings.sidebar"
    width: 212
    padding: 10
    focusPolicy: Qt.StrongFocus
    Keys.onUpPressed: frame.step(-1)
    Keys.onDownPressed: frame.step(1)

    Accessible.role: Accessible.PageTabList
    Accessible.name: L10n.tr("设置页面")

    background: Rectangle {
        color: Theme.sidebar

        Divider {
            anchors.right: parent.right
            height: parent.height
            vertical: true
        }
    }
    contentItem: ColumnLayout {
        spacing: 2

        RowLayout {
            spacing: 8
            Layout.fillHeight: false
            Layout.leftMargin: 4
            Layout.bottomMargin: 12

            AppIconImage { size: 30 }
            Label {
                text: L10n.tr("岚杼 Pellmora")
                font: Theme.font(15, Font.DemiBold)
            }
        }
        Repeater {
            model: KeyedListModel { rows: sidebar.frame.state.sidebar }

            PlainButton {
                id: entry

                required property var row

                objectName: `settings.sidebar.${row.id}`
                title: row.title
                selected: row.id === sidebar.frame.state.selected
                radius: 8
                padding: 5
                leftPadding: 8
                focusPolicy: Qt.NoFocus
                onClicked: {
                    sidebar.forceActiveFocus(Qt.MouseFocusReason)
                    sidebar.frame.select(row.id)
                }
                Layout.fillWidth: true
                Layout.topMargin: row.startsGroup ? 12 : 0
                Accessible.role: Accessible.PageTab

                background: Rectangle {
                    radius: entry.radius
                    color: entry.selected ? Theme.track : entry.hovered ? Theme.ink(0.04) : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 9

                    SymbolTile {
                        symbol: entry.row.symbol
                        tint: Theme.named(entry.row.tint)
                    }
                    Label {
                        text: entry.title
                        font: Theme.font(13, entry.selected ? Font.Medium : Font.Normal)
                        lines: 1
                        Layout.fillWidth: true
                        Accessible.ignored: true
                    }
                }

                FocusRing { visible: entry.selected && sidebar.visualFocus }
            }
        }
        Spacer { vertical: true }
    }
}
