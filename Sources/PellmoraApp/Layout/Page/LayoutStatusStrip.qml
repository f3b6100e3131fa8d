// What keeps the layout editor from working fully. A row about a permission leads to where that is granted.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: strip

    required property Presenter page

    visible: alerts.count > 0
    spacing: 6

    Repeater {
        model: KeyedListModel {
            id: alerts

            rows: strip.page.state.alerts
        }

        PlainButton {
            id: alert

            required property var row
            readonly property color ink: row.isWarning ? Theme.primary : Theme.secondary

            objectName: row.id
            title: row.message
            tip: row.message
            horizontalPadding: 12
            verticalPadding: 7
            radius: 10
            enabled: row.opensPermissions
            opacity: 1
            onClicked: strip.page.requestPermissions()
            Layout.fillWidth: true
            Accessible.role: row.opensPermissions ? Accessible.Button : Accessible.StaticText
            Accessible.description: row.opensPermissions ? L10n.tr("打开设置向导的授权一步") : ""

            background: Rectangle {
                radius: alert.radius
                color: Qt.alpha(alert.row.isWarning ? Theme.orange : Theme.primary, alert.down ? 0.18 : 0.1)
            }
            contentItem: RowLayout {
                spacing: 8

                SymbolIcon {
                    name: alert.row.isWarning ? "exclamationmark.triangle" : "info.circle"
                    color: alert.row.isWarning ? Theme.orange : alert.ink
                }
                Label {
                    text: alert.title
                    font: Theme.callout
                    color: alert.ink
                    lines: 1
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
                SymbolIcon {
                    visible: alert.row.opensPermissions
                    name: "chevron.right"
                    size: 10
                    color: alert.ink
                }
            }
        }
    }
}
