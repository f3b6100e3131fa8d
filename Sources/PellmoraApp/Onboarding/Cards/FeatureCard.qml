// A feature: its symbol on a strip, its name and a sentence about it.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

OnboardingCard {
    id: card

    property string symbol
    property string title
    property string detail

    Accessible.role: Accessible.StaticText
    Accessible.name: title
    Accessible.description: detail

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 14
        anchors.bottomMargin: 10
        spacing: 4

        Rectangle {
            radius: 12
            color: Theme.ink(0.05)
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 40
            Layout.bottomMargin: 6

            SymbolIcon {
                anchors.centerIn: parent
                name: card.symbol
                size: 32
                color: Theme.accent
            }
        }
        Label {
            text: card.title
            font: Theme.font(16, Font.DemiBold)
            Accessible.ignored: true
        }
        Label {
            text: card.detail
            font: Theme.callout
            color: Theme.secondary
            lines: 3
            lineHeightMode: Text.FixedHeight
            lineHeight: 16
            Layout.fillWidth: true
            Layout.preferredHeight: lines * lineHeight + 2
            Accessible.ignored: true
        }
    }
}
