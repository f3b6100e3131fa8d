// A heading over a grid of widgets, with as many columns as fit. Without widgets it takes no room.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

SettingsSection {
    id: section

    required property Presenter page
    property alias cards: model.rows

    signal deletionRequested(string widgetID)

    visible: model.count > 0
    spacing: 10

    Item {
        id: room

        implicitHeight: grid.implicitHeight
        Layout.fillWidth: true

        Grid {
            id: grid

            readonly property real narrowest: 140
            readonly property real widest: 200
            readonly property real cardWidth: Math.min(widest, Math.floor((room.width + spacing) / columns - spacing))

            columns: Math.max(1, Math.floor((room.width + spacing) / (narrowest + spacing)))
            spacing: 16

            move: Transition {
                Spring { properties: "x,y"; response: 0.5; damping: 1 }
            }

            Repeater {
                model: KeyedListModel { id: model }

                WidgetCard {
                    width: grid.cardWidth
                    editable: section.page.blockedReason === ""
                    onClicked: section.page.open(row.id)
                    onInfoRequested: section.page.state.info.open(row.id)
                    onToggleRequested: section.page.toggle(row.id)
                    onDeletionRequested: section.deletionRequested(row.id)
                }
            }
        }
    }
}
