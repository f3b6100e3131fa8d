// A widget on its page. A click opens the editor; everything else is in its menu.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: card

    required property var row
    property bool editable

    signal infoRequested()
    signal toggleRequested()
    signal deletionRequested()

    objectName: `widgets.card.${row.id}`
    title: row.title
    implicitHeight: 102
    padding: 16
    radius: Theme.cardRadius
    scale: hovered ? 1.02 : 1
    Keys.forwardTo: [menu]
    Accessible.description: L10n.tr("打开编辑器")

    Behavior on scale {
        Spring { response: 0.15; damping: 0.85 }
    }

    background: Rectangle {
        radius: card.radius
        color: card.down ? Theme.track : Theme.card
    }

    contentItem: ColumnLayout {
        spacing: 3

        RowLayout {
            Layout.fillHeight: true

            SymbolIcon {
                name: "cube.fill"
                size: 24
                Layout.alignment: Qt.AlignTop
            }

            Spacer {}

            SymbolIcon {
                objectName: `${card.objectName}.untrusted`
                visible: !card.row.isTrusted
                name: "exclamationmark.shield.fill"
                size: 16
                color: Theme.orange
                Layout.alignment: Qt.AlignTop
                Accessible.role: Accessible.Graphic
                Accessible.name: warning.text

                Tip {
                    id: warning

                    text: L10n.tr("未确认：确认内容之前不会运行")
                }
            }
        }

        Label {
            text: card.row.title
            font: Theme.headline
            lines: 1
            Layout.fillWidth: true
            Layout.topMargin: 8
        }

        Label {
            text: card.row.summary
            font: Theme.caption
            color: Theme.secondary
            lines: 1
            Layout.fillWidth: true
        }
    }

    ContextMenu {
        id: menu

        name: "widgets.card"
        entries: [
            {value: "info", title: L10n.tr("编辑信息…"), enabled: card.editable},
            {value: "toggle", title: card.row.toggleTitle, enabled: card.editable},
            {separator: true},
            {value: "delete", title: L10n.tr("删除…"), destructive: true, enabled: card.editable}
        ]
        onChosen: value => value === "info" ? card.infoRequested() : value === "toggle" ? card.toggleRequested() : card.deletionRequested()
    }
}
