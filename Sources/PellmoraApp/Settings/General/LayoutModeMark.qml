// The tile that chooses one layout mode.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

PlainButton {
    id: mark

    required property QtObject preference
    required property string mode
    property string symbol
    property color tint
    readonly property string unavailableReason: preference.page.blockedReason

    objectName: `general.layoutMode.${mode}`
    selected: preference.value === mode
    enabled: unavailableReason === ""
    tip: unavailableReason || title
    radius: 12
    padding: 2
    onClicked: preference.request(mode)

    contentItem: ColumnLayout {
        spacing: 4

        Rectangle {
            implicitWidth: 62
            implicitHeight: 62
            radius: 18
            color: "transparent"
            border.color: Theme.accent
            border.width: mark.selected ? 2.5 : 0
            Layout.alignment: Qt.AlignHCenter

            SymbolTile {
                anchors.centerIn: parent
                symbol: mark.symbol
                tint: mark.selected ? mark.tint : Qt.alpha(mark.tint, 0.5)
                side: 54
                pointSize: 24
            }
        }
        Label {
            text: mark.title
            font: Theme.caption
            color: mark.selected ? Theme.primary : Theme.secondary
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
    }
}
