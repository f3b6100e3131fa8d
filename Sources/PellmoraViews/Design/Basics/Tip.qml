// Gives the item that holds it a tool tip, also while that is disabled.
import QtQuick
import Pellmora.Views

HoverHandler {
    id: tip

    property string text
    readonly property string shownText: hovered ? text : ""

    onShownTextChanged: shownText ? Host.showTip(tip, shownText) : Host.hideTip(tip)
}
