// One of a few choices, as a large card that is a button.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PlainButton {
    id: card

    property alias symbol: body.symbol
    property color tint
    property alias subtitle: body.subtitle
    property alias bullets: body.bullets
    property string badge

    radius: 16
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Accessible.description: subtitle

    background: OnboardingCard {}

    BigCardBody {
        id: body

        x: 20
        y: 26
        width: card.width - 2 * x
        compact: y + tileHeight + textHeight + 8 > selection.y
        tint: card.selected ? card.tint : Theme.ink(0.3)
        title: card.title
    }
    ButtonFace {
        id: selection

        anchors.horizontalCenter: parent.horizontalCenter
        y: card.height - height - 12
        height: 40
        title: card.selected ? L10n.tr("已选择") : L10n.tr("选择")
        symbol: card.selected ? "checkmark.circle.fill" : "circle"
        font: Theme.headline
        color: card.selected ? Theme.accent : card.hovered ? Theme.primary : Theme.secondary
    }
    Rectangle {
        anchors.fill: parent
        visible: card.selected
        radius: card.radius
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1 - height / 2
        visible: card.badge !== ""
        width: 2 * Math.ceil(badgeText.implicitWidth / 2) + 20
        height: 20
        radius: height / 2
        color: Theme.accent

        Label {
            id: badgeText

            anchors.centerIn: parent
            text: card.badge
            font: Theme.font(11, Font.DemiBold)
            color: "white"
        }
    }
}
