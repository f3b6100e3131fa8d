// The row that chooses when a condition is met.
import QtQuick
import Pellmora
import Pellmora.Views

ConditionRow {
    id: row

    required property Presenter condition
    property string name
    property alias options: picker.options

    title: L10n.tr("满足条件")

    PopUpPicker {
        id: picker

        objectName: row.name
        value: row.condition.state.when
        onRequested: when => row.condition.setWhen(when)
    }
}
