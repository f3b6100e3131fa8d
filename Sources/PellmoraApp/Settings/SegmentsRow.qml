// A row with the segmented control of a preference, which takes the `name`.
import QtQuick
import Pellmora
import Pellmora.Views

PreferenceRow {
    id: row

    property string name
    property alias options: segments.options
    property alias controlWidth: segments.minimumWidth

    SegmentedControl {
        id: segments

        objectName: row.name
        value: row.preference.value
        onRequested: value => row.preference.request(value)
    }
}
