// The assistant's broad button: dark in the light, light in the dark, and grey while it is disabled.
import QtQuick
import Pellmora.Views

PlainButton {
    id: button

    property string symbol

    implicitHeight: 48
    radius: 12
    font: Theme.font(14, Font.DemiBold)
    opacity: down ? 0.8 : 1

    contentItem: ButtonFace {
        title: button.title
        symbol: button.symbol
        font: button.font
        color: button.enabled ? Theme.window : Qt.alpha("white", 0.92)
    }
    background: Rectangle {
        radius: button.radius
        color: button.enabled ? Theme.primary : Theme.ink(0.28)
    }
}
