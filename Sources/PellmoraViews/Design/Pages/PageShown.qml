// Tells when the item that holds it comes into sight, also the first time, and when it leaves: with its page, or with
// the window. It takes no room in a layout.
import QtQuick
import Pellmora.Views

Item {
    property bool complete
    readonly property bool active: complete && parent !== null && parent.visible && Host.shown

    signal shown()
    signal hidden()

    visible: false
    onActiveChanged: active ? shown() : hidden()
    Component.onCompleted: complete = true
}
