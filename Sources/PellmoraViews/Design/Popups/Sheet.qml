// A dialog over the dimmed window. Escape dismisses it, and Return emits `accepted`.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

LazyPopup {
    // Whether Escape and Return act.
    property bool takesKeys: true

    signal accepted()

    anchors.centerIn: windowArea
    padding: 20
    closePolicy: T.Popup.NoAutoClose
    onKeyPressed: event => {
        event.accepted = [Qt.Key_Escape, Qt.Key_Return, Qt.Key_Enter].includes(event.key)
        if (event.accepted && takesKeys)
            event.key === Qt.Key_Escape ? dismiss() : accepted()
    }

    background: RaisedGround {
        radius: 16
        shadowBlur: 36
    }
    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, Theme.dark ? 0.4 : 0.18) }
}
