// One preset in the list of all of them.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

Item {
    id: root

    required property Presenter page
    required property var row
    required property int index
    readonly property bool isApplied: row.id === page.state.applied.id
    readonly property bool isEditable: page.blockedReason === ""

    objectName: `presets.row.${index}`
    implicitHeight: line.implicitHeight + 22
    Layout.fillWidth: true
    Keys.forwardTo: [menu]
    Accessible.role: Accessible.ListItem
    Accessible.name: row.name
    Accessible.selected: isApplied

    Divider {
        x: line.x
        width: line.width
        visible: root.index > 0
    }
    RowLayout {
        id: line

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * x
        spacing: 12

        Item {
            implicitWidth: 30
            implicitHeight: 30

            SymbolIcon {
                anchors.centerIn: parent
                name: root.row.symbol
                size: 18
                color: Theme.secondary
            }
        }
        ColumnLayout {
            spacing: 4
            opacity: enabled ? 1 : Theme.disabledOpacity

            RowLayout {
                spacing: 8

                Label {
                    text: root.row.name
                    font: Theme.headline
                    lines: 1
                    Layout.fillWidth: true
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                }
                Badge {
                    visible: root.isApplied
                    text: L10n.tr("已应用")
                }
                Badge {
                    visible: root.row.isBuiltIn
                    text: L10n.tr("内置")
                    tint: Theme.secondary
                }
                Spacer {}
            }
            Label {
                visible: text !== ""
                text: root.row.note
                font: Theme.caption
                color: Theme.secondary
                lines: 2
                Layout.fillWidth: true
            }
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: false

            PushButton {
                objectName: `${root.objectName}.apply`
                visible: !root.isApplied
                style: "prominent"
                // On its own, the word would be translated as the noun.
                title: L10n.format("应用%@", "").trim()
                label: L10n.format("应用%@", root.row.name)
                onClicked: root.page.apply(root.row.id)
            }
            PushButton {
                objectName: `${root.objectName}.edit`
                visible: !root.row.isBuiltIn
                enabled: root.isEditable
                title: L10n.tr("编辑")
                label: L10n.format("编辑%@", root.row.name)
                onClicked: root.page.edit(root.row.id)
            }
        }
    }
    ContextMenu {
        id: menu

        entries: root.isApplied || root.row.isBuiltIn ? [] : [
            {value: "delete", title: L10n.tr("删除预设"), symbol: "xmark.bin.fill", destructive: true, enabled: root.isEditable}
        ]
        onChosen: root.page.deletePreset(root.row.id)
    }
}
