// The ordinary button.
import QtQuick
import Pellmora.Views

PlainButton {
    id: button

    property string symbol
    // "bordered", "prominent", "borderless" or "link".
    property string style: "bordered"
    property bool destructive
    property bool small
    property color color: isProminent ? "white" : destructive ? Theme.red : style === "link" ? Theme.accent
                                                : hasBezel || hovered ? Theme.primary : Theme.secondary

    readonly property bool isProminent: enabled && (style === "prominent" || selected)
    readonly property bool hasBezel: style === "bordered" || style === "prominent"

    implicitHeight: small ? 20 : Theme.controlHeight
    horizontalPadding: !hasBezel ? 2 : small || !title ? 8 : 12
    font: small ? Theme.caption : Theme.body

    contentItem: ButtonFace {
        title: button.title
        symbol: button.symbol
        font: button.font
        color: button.color
        opacity: button.down && !button.hasBezel ? 0.6 : 1
    }
    background: Bezel {
        visible: button.hasBezel
        pressed: button.down
        prominent: button.isProminent
        tint: button.destructive ? Theme.red : Theme.accent
    }
}
