// A switch. Like every control here it shows the model's value and only requests another.
import QtQuick
import Pellmora.Views

PlainButton {
    id: control

    property bool on

    signal requested(bool on)

    implicitWidth: 36
    implicitHeight: 20
    radius: height / 2
    label: parent?.controlLabel ?? ""
    onClicked: requested(!control.on)

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: control.on
    Accessible.onToggleAction: if (enabled) clicked()

    background: Rectangle {
        radius: control.radius
        color: control.on ? Theme.accent : Theme.ink(Theme.dark ? 0.2 : 0.14)

        Behavior on color { Ease {} }

        Knob {
            property real position: control.on ? 1 : 0

            x: 2 + position * (control.width - width - 4)
            y: 2
            size: control.height - 4
            pressed: control.down

            Behavior on position { Spring { response: 0.25 } }
        }
    }
}
