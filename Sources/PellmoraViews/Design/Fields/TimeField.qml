// A time of day, in minutes since midnight. The arrows step the hours or the minutes, wherever the cursor is.
import QtQuick
import QtQuick.Layouts
import Pellmora.Views

RowLayout {
    id: control

    property int minutes
    property string label: parent?.controlLabel ?? ""
    readonly property int minutesPerDay: 24 * 60

    signal requested(int minutes)

    function step(direction) {
        field.commit()
        const cursor = field.cursorPosition
        requested((minutes + direction * (cursor > 2 ? 1 : 60) + minutesPerDay) % minutesPerDay)
        field.cursorPosition = cursor
    }

    spacing: 4
    Layout.fillWidth: false

    TextField {
        id: field

        objectName: `${control.objectName}.text`
        implicitWidth: 58
        label: control.label
        horizontalAlignment: TextInput.AlignHCenter
        value: [Math.floor(control.minutes / 60), control.minutes % 60].map(n => String(n).padStart(2, "0")).join(":")
        onCommitted: text => {
            const typed = Kit.minutesOfDay(text)
            if (typed >= 0)
                control.requested(typed)
        }
        Keys.onUpPressed: control.step(1)
        Keys.onDownPressed: control.step(-1)
    }
    Stepper {
        objectName: control.objectName
        label: control.label
        from: -1
        to: 1
        focusPolicy: Qt.NoFocus
        onRequested: direction => control.step(direction)
    }
}
