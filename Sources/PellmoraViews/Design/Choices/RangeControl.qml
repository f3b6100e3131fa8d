// The base of the controls for a number between `from` and `to`. Arrow keys move it by a step.
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

T.Control {
    id: control

    property real value
    property real from: 0
    property real to: 1
    // 0 allows every value.
    property real stepSize: 0
    property string label: parent?.controlLabel ?? ""

    // Screen readers look for these names.
    readonly property real minimumValue: from
    readonly property real maximumValue: to

    signal requested(real value)

    function request(wanted) {
        const snapped = stepSize > 0 ? from + Math.round((wanted - from) / stepSize) * stepSize : wanted
        // Three steps of 0.1 must store 0.3.
        const next = Number(Math.max(from, Math.min(to, snapped)).toFixed(10))
        if (enabled && next !== value)
            requested(next)
    }

    function step(direction) {
        request(value + direction * (stepSize || (to - from) / 50))
    }

    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    Keys.onLeftPressed: step(-1)
    Keys.onDownPressed: step(-1)
    Keys.onRightPressed: step(1)
    Keys.onUpPressed: step(1)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_Home || event.key === Qt.Key_End
        if (event.accepted)
            request(event.key === Qt.Key_Home ? from : to)
    }

    Accessible.name: label
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)
}
