// A row of `NodeFields` for the setting that is stored under `key`.
import QtQuick
import Pellmora
import Pellmora.Views

SettingsRow {
    required property string key
    readonly property Presenter panel: parent.panel
    readonly property var setting: panel.state.settings[key]
    readonly property string controlName: `widget.settings.${key}`

    function request(value) {
        panel.set(key, value)
    }
}
