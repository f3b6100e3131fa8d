// A setting that is a small count.
import QtQuick
import Pellmora
import Pellmora.Views

NodeRow {
    id: row

    property alias from: stepper.from
    property alias to: stepper.to

    Label {
        text: row.setting
        color: Theme.secondary
    }

    Stepper {
        id: stepper

        objectName: row.controlName
        value: row.setting
        onRequested: value => row.request(value)
    }
}
