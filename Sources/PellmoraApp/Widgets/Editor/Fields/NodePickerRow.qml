// A setting that is one of some `options`.
import QtQuick
import Pellmora
import Pellmora.Views

NodeRow {
    id: row

    property alias options: picker.options

    PopUpPicker {
        id: picker

        objectName: row.controlName
        value: row.setting
        onRequested: value => row.request(value)
    }
}
