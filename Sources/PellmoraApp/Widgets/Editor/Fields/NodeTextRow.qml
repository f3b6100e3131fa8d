// A setting that is a text, stored as it is typed.
import QtQuick
import Pellmora
import Pellmora.Views

NodeRow {
    id: row

    property alias placeholder: field.placeholder
    property real fieldWidth: 208

    TextField {
        id: field

        objectName: row.controlName
        implicitWidth: row.fieldWidth
        value: row.setting
        onEdited: text => row.request(text)
    }
}
