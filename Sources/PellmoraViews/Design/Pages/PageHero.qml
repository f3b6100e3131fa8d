// The heading of a page.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: hero

    property string symbol
    property color tint: Theme.accent
    property string title
    property string subtitle
    property bool beta

    spacing: 14
    Layout.fillWidth: true
    Layout.fillHeight: false

    SymbolTile {
        symbol: hero.symbol
        tint: hero.tint
        side: 48
        Layout.alignment: Qt.AlignTop
    }
    ColumnLayout {
        spacing: 2
        Layout.fillHeight: false

        RowLayout {
            spacing: 8

            Label {
                text: hero.title
                font: Theme.font(20, Font.DemiBold)
                Accessible.role: Accessible.Heading
            }
            BetaBadge {
                visible: hero.beta
                large: true
            }
        }
        Label {
            visible: text !== ""
            text: hero.subtitle
            font: Theme.callout
            color: Theme.secondary
            Layout.fillWidth: true
        }
    }
}
