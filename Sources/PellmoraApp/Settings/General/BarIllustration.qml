// A small menu bar, and the secondary bar that hangs under Pellmora's icon.
import QtQuick
import Pellmora
import Pellmora.Views

Item {
    id: illustration

    property bool isOn
    property var icon

    implicitWidth: 150
    implicitHeight: 45
    opacity: isOn ? 1 : 0.5

    Behavior on opacity { Ease { seconds: 0.2 } }

    Rectangle {
        width: parent.width
        height: 20
        radius: 5
        color: Theme.ink(0.08)
    }
    Row {
        id: items

        x: parent.width - width - 10
        y: 4
        spacing: 10

        Picture {
            id: ownItem

            width: 12
            height: 12
            image: illustration.icon
            tint: Theme.primary
        }
        SymbolRun {
            symbols: ["wifi", "battery.75percent"]
            spacing: 10
        }
    }
    Rectangle {
        x: items.x + (ownItem.width - width) / 2
        y: illustration.isOn || Theme.reducesMotion ? 25 : 19
        width: hiddenItems.width + 18
        height: 20
        radius: 5
        color: Theme.ink(0.12)
        border.color: Theme.accent
        border.width: illustration.isOn ? 1 : 0

        Behavior on y { Ease { seconds: 0.2 } }

        SymbolRun {
            id: hiddenItems

            anchors.centerIn: parent
            symbols: ["cloud", "music.note", "doc.on.clipboard"]
            spacing: 9
        }
    }
}
