// A row with the switch of a preference, which takes the `name`.
import QtQuick
import Pellmora

PreferenceRow {
    id: row

    property string name
    property string tip

    PreferenceSwitch {
        objectName: row.name
        preference: row.preference
        tip: row.tip
    }
}
