// A row with the slider of a preference, which takes the `name`, and its value in words.
import QtQuick
import QtQuick.Layouts
import Pellmora
import Pellmora.Views

PreferenceRow {
    id: row

    property string name
    // As `sliderScale` describes it.
    required property var sliderScale
    property real controlWidth: 200

    Slider {
        objectName: row.name
        implicitWidth: row.controlWidth
        from: row.sliderScale.from
        to: row.sliderScale.to
        stepSize: row.sliderScale.step
        value: row.preference.value
        onRequested: value => row.preference.request(value)
        Accessible.description: row.sliderScale.text
    }
    Label {
        text: row.sliderScale.text
        color: Theme.secondary
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 50
        Accessible.ignored: true
    }
}
