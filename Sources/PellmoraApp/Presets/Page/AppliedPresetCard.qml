// The preset in force, and the way back to the saved layout.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

SettingsCard {
    id: card

    // From `presetSummary()`.
    required property var preset
    // Stands above the name.
    property string label

    signal removeRequested()

    padding: 12
    Accessible.role: Accessible.Grouping
    Accessible.name: preset.name

    RowLayout {
        spacing: 12

        Item {
            implicitWidth: 36
            implicitHeight: 36

            SymbolIcon {
                anchors.centerIn: parent
                name: card.preset.symbol
                size: 22
                color: Theme.secondary
            }
        }
        ColumnLayout {
            spacing: 2

            Label {
                visible: text !== ""
                text: card.label
                font: Theme.caption
                color: Theme.secondary
            }
            Label {
                text: card.preset.name
                font: Theme.headline
                lines: 1
                Layout.fillWidth: true
            }
            Label {
                visible: text !== ""
                text: card.preset.note
                font: Theme.callout
                color: Theme.secondary
                lines: 2
                Layout.fillWidth: true
            }
        }
        PillButton {
            objectName: "presets.remove"
            style: "secondary"
            title: L10n.tr("移除预设")
            tip: L10n.tr("回到保存的布局并按它整理菜单栏")
            onClicked: card.removeRequested()
        }
    }
}
