// A setting that is a number.
import QtQuick
import Pellmora
import Pellmora.Views

NodeRow {
    id: row

    property int decimals: 15
    property alias editable: field.enabled

    NumberField {
        id: field

        objectName: row.controlName
        implicitWidth: 96
        number: row.setting
        decimals: row.decimals
        onRequested: number => row.request(number)
    }
}
