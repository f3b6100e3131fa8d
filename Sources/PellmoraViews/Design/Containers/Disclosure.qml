// A heading that folds its content away.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

ColumnLayout {
    id: disclosure

    default property alias content: body.data
    property string title
    property bool expanded
    // Looks like the headings of a page's sections, and lines up with those that have a symbol.
    property bool prominent

    spacing: 8
    Layout.fillWidth: true
    Layout.fillHeight: false

    PlainButton {
        objectName: `${disclosure.objectName}.toggle`
        title: disclosure.title
        onClicked: disclosure.expanded = !disclosure.expanded
        Keys.onLeftPressed: disclosure.expanded = false
        Keys.onRightPressed: disclosure.expanded = true
        Accessible.checkable: true
        Accessible.checked: disclosure.expanded
        Accessible.description: disclosure.expanded ? L10n.tr("已展开") : L10n.tr("已折叠")

        contentItem: RowLayout {
            spacing: 6

            SymbolIcon {
                name: "chevron.right"
                size: 10
                bold: true
                color: Theme.secondary
                rotation: disclosure.expanded ? 90 : 0
                Layout.preferredWidth: disclosure.prominent ? 20 : implicitWidth
                Layout.leftMargin: disclosure.prominent ? 2 : 0

                Behavior on rotation { Ease {} }
            }
            Label {
                text: disclosure.title
                font: disclosure.prominent ? Theme.headline : Theme.body
                Accessible.ignored: true
            }
        }
    }
    ColumnLayout {
        id: body

        visible: disclosure.expanded
        spacing: 8
    }
}
