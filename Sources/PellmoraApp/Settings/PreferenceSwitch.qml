// A switch that is bound to a preference.
import QtQuick
import Pellmora.Views

SettingsSwitch {
    required property QtObject preference

    on: preference.value
    onRequested: on => preference.request(on)
}
