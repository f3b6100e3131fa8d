// The base of the controls that show all their `options`, a list of {value, title, symbol, enabled}. It is one stop
// for Tab, and arrow keys ask for the neighbouring option.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.Control {
    property var options: []
    property var value
    property string label: parent?.controlLabel ?? ""

    signal requested(var value)

    function step(direction) {
        const current = options.findIndex(option => option.value === value)
        const beyond = direction > 0 ? options.slice(current + 1) : options.slice(0, Math.max(current, 0)).reverse()
        const neighbour = beyond.find(option => option.enabled !== false)
        if (neighbour)
            requested(neighbour.value)
    }

    focusPolicy: Qt.StrongFocus
    Keys.onLeftPressed: step(-1)
    Keys.onUpPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onDownPressed: step(1)

    Accessible.role: Accessible.Grouping
    Accessible.name: label
}
