// A button that opens a menu. See `ActionMenu` for the entries.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: button

    property string symbol
    property var image
    property bool imageIsTemplate
    property var entries: []
    property bool bordered: true
    // A symbol, or "" for none.
    property string indicatorSymbol: "chevron.down"

    signal chosen(var value)

    function entriesToShow() {
        return entries
    }

    implicitHeight: Theme.controlHeight
    leftPadding: bordered ? 10 : 5
    rightPadding: bordered ? 8 : 5
    label: parent?.controlLabel || title
    onClicked: menu.openBelow(entriesToShow())
    Keys.onDownPressed: clicked()
    Accessible.role: Accessible.ButtonMenu

    contentItem: RowLayout {
        spacing: 6

        EntryIcon {
            symbol: button.symbol
            image: button.image
            isTemplate: button.imageIsTemplate
        }
        Label {
            visible: text !== ""
            text: button.title
            lines: 1
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        SymbolIcon {
            visible: name !== ""
            name: button.indicatorSymbol
            size: name === "chevron.down" ? 9 : 12
            bold: true
            color: Theme.secondary
        }
    }
    background: Item {
        Bezel {
            anchors.fill: parent
            visible: button.bordered
            pressed: button.down || menu.visible
        }
        Rectangle {
            anchors.fill: parent
            visible: !button.bordered && (button.hovered || menu.visible)
            radius: button.radius
            color: Theme.hover
        }
    }

    ActionMenu {
        id: menu

        name: button.objectName
        minimumWidth: button.width
        onChosen: value => button.chosen(value)
    }
}
