// A permission, what it is for, and the button that gets it. That is named after the card, with ".action".
import QtQuick
import Pellmora
import Pellmora.Views

OnboardingCard {
    id: card

    property alias symbol: body.symbol
    property alias title: body.title
    property alias requirement: body.subtitle
    property alias bullets: body.bullets
    // As the presenter tells it: the note, and the button's title, symbol and whether it pursues the permission.
    property var permission: ({ note: "", actionTitle: "", actionSymbol: "", canPursue: false })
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
        text: card.permission.note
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
        enabled: card.permission.canPursue
        symbol: card.permission.actionSymbol
        title: card.permission.actionTitle
        onClicked: card.pursued()
    }
}
