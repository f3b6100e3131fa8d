// A permission, what it is for, and the button that gets it. That is named after the card, with ".action".
import QtQuick
import Pellmora

OnboardingCard {
    id: card

    property alias symbol: body.symbol
    property alias title: body.title
    property alias requirement: body.subtitle
    property alias bullets: body.bullets
    // "needsRequest", "awaitingSystem", "authorized" or "pendingRelaunch".
    property string status: "needsRequest"
    property string note
    // The texts, the note and the button would not fit below the tile. Cards side by side do without it together.
    readonly property real room: (noteLabel.visible ? noteLabel.y : action.y) - 10 - body.y
    readonly property bool cramped: width < 300 || body.tileHeight + body.textHeight > room
    property bool compact: cramped

    // The user wants to ask for the permission or, having asked, to see the system's settings.
    signal pursued()

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    BigCardBody {
        id: body

        x: 20
        y: 20
        width: card.width - 2 * x
        compact: card.compact
    }
    Label {
        id: noteLabel

        anchors { left: action.left; right: action.right; bottom: action.top; bottomMargin: 10 }
        visible: text !== ""
        text: card.note
        font: Theme.caption
        color: Theme.secondary
        horizontalAlignment: Text.AlignHCenter
    }
    WizardButton {
        id: action

        objectName: `${card.objectName}.action`
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        implicitHeight: 40
        radius: 10
        font: Theme.headline
        enabled: card.status === "needsRequest" || card.status === "awaitingSystem"
        symbol: card.status === "authorized" ? "checkmark.circle.fill" : ""
        title: ({
            needsRequest: L10n.tr("允许访问"),
            awaitingSystem: L10n.tr("打开系统设置"),
            authorized: L10n.tr("已授权"),
            pendingRelaunch: L10n.tr("需重新打开应用")
        })[card.status]
        onClicked: card.pursued()
    }
}
