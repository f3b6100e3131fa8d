// A setting that is on or off.
import QtQuick
import Pellmora
import Pellmora.Views

NodeRow {
    id: row

    SettingsSwitch {
        objectName: row.controlName
        on: row.setting
        onRequested: on => row.request(on)
    }
}
