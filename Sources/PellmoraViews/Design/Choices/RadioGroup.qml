// One of a few `options`, as radio buttons. Each is named after the group and its value.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

OptionsControl {
    id: control

    property bool horizontal

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight

    contentItem: GridLayout {
        flow: control.horizontal ? GridLayout.LeftToRight : GridLayout.TopToBottom
        rowSpacing: 7
        columnSpacing: 16

        Repeater {
            model: control.options.length

            CheckBox {
                required property int index
                readonly property var option: control.options[index] ?? {}

                objectName: `${control.objectName}.${option.value}`
                title: option.title ?? ""
                round: true
                on: option.value === control.value
                enabled: option.enabled !== false
                focusPolicy: Qt.NoFocus
                onRequested: control.requested(option.value)
            }
        }
    }

    FocusRing {
        anchors.margins: -6
        visible: control.visualFocus
    }
}
