// One of a few `options`, side by side. Each segment is named after the control and its value.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

OptionsControl {
    id: control

    // It grows beyond this where a language needs more room.
    property real minimumWidth

    implicitWidth: Math.max(minimumWidth, implicitContentWidth + 2 * padding)
    implicitHeight: Theme.controlHeight
    padding: 1
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        radius: Theme.controlRadius + 1
        color: Theme.ink(0.07)

        FocusRing { visible: control.visualFocus }
    }
    contentItem: RowLayout {
        spacing: 0

        Repeater {
            model: control.options.length

            PlainButton {
                id: segment

                required property int index
                readonly property var option: control.options[index] ?? {}

                objectName: `${control.objectName}.${option.value}`
                title: option.title ?? ""
                label: option.label ?? title
                tip: option.label ?? ""
                selected: option.value === control.value
                enabled: option.enabled !== false
                opacity: enabled || !control.enabled ? 1 : Theme.disabledOpacity
                focusPolicy: Qt.NoFocus
                horizontalPadding: 10
                onClicked: if (!selected) control.requested(option.value)
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected

                contentItem: ButtonFace {
                    title: segment.title
                    symbol: segment.option.symbol ?? ""
                }
                background: Bezel {
                    pressed: segment.down
                    ground: Theme.dark ? "#606065" : Theme.control
                    opacity: segment.selected ? 1 : segment.down ? 0.5 : 0

                    Behavior on opacity { Ease { seconds: 0.1 } }
                }
            }
        }
    }
}
