// The capsule button of the settings pages.
import QtQuick
import Pellmora.Views

PlainButton {
    id: button

    property string symbol
    // "prominent" or "secondary".
    property string style: "secondary"
    readonly property bool isProminent: style === "prominent"

    implicitHeight: 28
    horizontalPadding: 14
    radius: height / 2
    font: Theme.font(13, Font.Medium)

    contentItem: ButtonFace {
        title: button.title
        symbol: button.symbol
        font: button.font
        color: button.isProminent ? "white" : Theme.primary
    }
    background: Rectangle {
        readonly property int emphasis: button.down ? 2 : button.hovered && button.enabled ? 1 : 0

        radius: button.radius
        color: button.isProminent ? Qt.darker(Theme.accent, 1 + 0.08 * emphasis)
                                  : Theme.ink((Theme.dark ? 0.13 : 0.07) + 0.04 * emphasis)
    }
}
