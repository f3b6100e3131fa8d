// One trigger in the list. A click or Space selects it; a double click or Return opens it.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PlainButton {
    id: root

    required property Presenter page
    required property var row
    property bool isEditable

    function takeSelection() {
        forceActiveFocus(Qt.TabFocusReason)
        page.select(row.id)
    }

    horizontalPadding: 8
    verticalPadding: 9
    radius: 8
    title: row.name
    selected: row.selected
    onClicked: page.select(row.id)
    onDoubleClicked: page.edit(row.id)
    Keys.onReturnPressed: page.edit(row.id)
    Layout.fillWidth: true
    Accessible.role: Accessible.ListItem

    background: Rectangle {
        radius: root.radius
        color: root.selected ? Qt.alpha(Theme.accent, 0.16) : "transparent"
    }
    contentItem: RowLayout {
        spacing: 14

        SymbolIcon {
            name: root.row.symbol
            fallback: root.row.defaultSymbol
            size: 18
            color: Theme.secondary
            Layout.margins: 6
        }
        Label {
            text: root.title
            lines: 1
            color: root.row.isActive && root.page.state.isEnabled ? Theme.primary : Theme.secondary
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        FiredIndicator {
            objectName: `${root.objectName}.fired`
            fired: root.row.fired
        }
        PushButton {
            objectName: `${root.objectName}.edit`
            enabled: root.isEditable
            title: L10n.tr("设置…")
            label: L10n.format("%@的设置", root.title)
            onClicked: root.page.edit(root.row.id)
        }
        SettingsSwitch {
            objectName: `${root.objectName}.active`
            implicitWidth: 30
            implicitHeight: 17
            enabled: root.isEditable && root.page.state.isEnabled
            label: root.title
            tip: L10n.tr("开启或关闭这个触发器")
            on: root.row.isActive
            onRequested: on => root.page.setActive(root.row.id, on)
        }
    }
}
