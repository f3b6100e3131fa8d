// A symbol that can be clicked. Its `title` is not drawn, but is its tool tip and its name.
import QtQuick
import Pellmora.Views

PlainButton {
    id: button

    property string symbol
    property int size: 14
    property color color: selected ? Theme.accent : hovered && enabled ? Theme.primary : Theme.secondary

    padding: 5
    tip: title

    contentItem: SymbolIcon {
        name: button.symbol
        size: button.size
        color: button.color
    }
    background: Rectangle {
        radius: button.radius
        color: button.down ? Theme.track : button.selected ? Qt.alpha(Theme.accent, 0.2)
                                         : button.hovered && button.enabled ? Theme.hover : "transparent"
    }
}
