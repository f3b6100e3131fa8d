// One permission: what it is for, whether Pellmora has it, and the ways to get it.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

SettingsCard {
    id: card

    required property Presenter page
    required property var row

    objectName: `permissions.${row.id}`
    padding: 14

    RowLayout {
        spacing: 12

        SymbolTile {
            symbol: card.row.symbol
            tint: Theme.named(card.row.tint)
            side: 32
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 2

            RowLayout {
                spacing: 5

                Label {
                    text: card.row.title
                    font: Theme.font(13, Font.Medium)
                    Layout.fillWidth: true
                }
                SymbolIcon {
                    name: card.row.isGranted ? "checkmark.circle.fill" : "exclamationmark.circle"
                    size: 13
                    color: card.row.isGranted ? Theme.green : Theme.orange
                }
                Label {
                    objectName: `${card.objectName}.status`
                    text: card.row.status
                    font: Theme.callout
                    color: Theme.secondary
                }
            }
            Footnote {
                text: card.row.purpose
                leftPadding: 0
            }
            Footnote {
                text: card.row.footnote
                leftPadding: 0
                Layout.topMargin: 4
            }
            RowLayout {
                visible: card.row.canRequest || card.row.canOpenSettings
                spacing: 8
                Layout.topMargin: 8

                PillButton {
                    objectName: `${card.objectName}.request`
                    visible: card.row.canRequest
                    style: "prominent"
                    title: L10n.tr("请求授权")
                    onClicked: card.page.request(card.row.id)
                }
                PillButton {
                    objectName: `${card.objectName}.openSettings`
                    visible: card.row.canOpenSettings
                    title: L10n.tr("打开系统设置")
                    onClicked: card.page.openSettings(card.row.id)
                }
            }
        }
    }
}
