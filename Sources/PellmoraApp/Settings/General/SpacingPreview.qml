// A few status items, `points` apart.
import QtQuick
import Pellmora
import Pellmora.Views

Rectangle {
    id: preview

    property real points

    implicitWidth: items.width + 20
    implicitHeight: 22
    radius: 6
    color: Theme.ink(0.08)

    Behavior on points { Ease { seconds: 0.2 } }

    SymbolRun {
        id: items

        anchors.centerIn: parent
        symbols: ["wifi", "battery.75percent", "speaker.wave.2.fill", "magnifyingglass"]
        spacing: preview.points
    }
}
