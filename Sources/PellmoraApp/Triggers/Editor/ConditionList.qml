// The cards of the edited trigger's conditions, and the menu that adds one.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

ScrollArea {
    id: root

    required property Presenter editor
    property bool hasNewCard

    // Scrolls to the card, and hands the keyboard to what follows its remove button.
    function showNewCard() {
        hasNewCard = false
        const card = cards.itemAt(cards.count - 1)
        card.nextItemInFocusChain().nextItemInFocusChain().forceActiveFocus(Qt.OtherFocusReason)
        contentY = Math.max(0, Math.min(card.y, contentHeight - height))
    }

    // The keyboard must not go with the card.
    function remove(kind) {
        editor.removeCondition(kind)
        addMenu.forceActiveFocus(Qt.OtherFocusReason)
    }

    padding: 4
    horizontalPadding: 0
    spacing: 12

    Repeater {
        id: cards

        model: KeyedListModel { rows: root.editor.state.cards }

        ConditionCard {
            id: card

            required property var row

            objectName: `trigger.${row.id}`
            title: row.title
            onRemoveRequested: root.remove(row.id)

            ConditionView {
                kind: card.row.id
                condition: card.row.condition
            }
        }
    }
    MenuButton {
        id: addMenu

        objectName: "triggers.addCondition"
        enabled: entries.length > 0
        title: L10n.tr("添加触发条件")
        entries: root.editor.state.missingKinds
        onChosen: kind => {
            root.editor.addCondition(kind)
            root.hasNewCard = true
        }
        Layout.topMargin: 4
        Layout.alignment: Qt.AlignHCenter
    }
    // A card has its place only once the next frame is laid out.
    Connections {
        target: root.Window.window
        enabled: root.hasNewCard

        function onAfterAnimating() { root.showNewCard() }
    }
}
