// Gives the keyboard back, when the popup that is its `target` closes, to the item that had it before.
import QtQuick
import Pellmora.Views

Connections {
    property Item lender
    property int reason

    function onAboutToShow() {
        lender = target.parent?.Window.activeFocusItem ?? null
        reason = lender?.visualFocus ? Qt.TabFocusReason : Qt.PopupFocusReason
    }

    function onClosed() {
        if (lender?.visible)
            lender.forceActiveFocus(reason)
    }
}
