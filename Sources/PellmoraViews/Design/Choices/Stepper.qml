// Two small arrows that step a number. They are named after the stepper, with ".up" and ".down".
import QtQuick
import QtQuick.Templates as T
import Pellmora.Views

RangeControl {
    id: stepper

    to: 100
    stepSize: 1
    implicitWidth: 18
    implicitHeight: Theme.controlHeight
    Accessible.role: Accessible.SpinBox

    background: Bezel {
        FocusRing { visible: stepper.visualFocus }
    }

    Repeater {
        model: ["up", "down"]

        T.AbstractButton {
            id: arrow

            required property string modelData
            readonly property bool rises: modelData === "up"

            objectName: `${stepper.objectName}.${modelData}`
            y: rises ? 0 : height
            width: stepper.width
            height: stepper.height / 2
            focusPolicy: Qt.NoFocus
            autoRepeat: true
            onClicked: {
                stepper.forceActiveFocus(Qt.MouseFocusReason)
                stepper.step(rises ? 1 : -1)
            }
            Accessible.ignored: true

            SymbolIcon {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: arrow.rises ? 1 : -1
                name: `chevron.${arrow.modelData}`
                size: 8
                bold: true
                color: (arrow.rises ? stepper.value >= stepper.to : stepper.value <= stepper.from) ? Theme.tertiary
                       : arrow.down ? Theme.accent : Theme.primary
            }
        }
    }
}
