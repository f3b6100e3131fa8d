// One entry of an `ActionMenu`.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Pellmora.Views

T.MenuItem {
    id: item

    property var entry: subMenu?.entry ?? {}
    readonly property color color: highlighted ? "white" : entry.header ? Theme.secondary : !enabled ? Theme.tertiary
                                               : entry.destructive ? Theme.red : Theme.primary

    objectName: entry.separator ? "" : `${menu?.name}.${entry.value}`
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: entry.separator ? 11 : 24
    leftPadding: menu?.hasChecks ? 24 : 10
    rightPadding: 10
    enabled: entry.enabled !== false && !entry.separator && !entry.header
    hoverEnabled: true
    onTriggered: if (!subMenu) menu.choose(entry.value)

    Accessible.name: entry.title ?? ""
    Accessible.checked: entry.checked ?? false
    Accessible.ignored: entry.separator ?? false

    background: Rectangle {
        radius: Theme.controlRadius
        color: item.highlighted && item.enabled ? Theme.accent : "transparent"

        Divider {
            x: 10
            y: 5
            width: parent.width - 20
            visible: item.entry.separator ?? false
        }
        SymbolIcon {
            x: 6
            anchors.verticalCenter: parent.verticalCenter
            visible: item.entry.checked ?? false
            name: "checkmark"
            size: 12
            bold: true
            color: item.color
        }
    }
    contentItem: RowLayout {
        spacing: 7

        EntryIcon {
            symbol: item.entry.symbol ?? ""
            image: item.entry.image
            isTemplate: item.entry.isTemplate ?? false
            color: item.color
        }
        Label {
            text: item.entry.title ?? ""
            lines: 1
            font: item.entry.header ? Theme.subheadline : Theme.body
            color: item.color
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        SymbolIcon {
            visible: item.subMenu !== null
            name: "chevron.right"
            size: 10
            bold: true
            color: item.color
        }
    }
}
